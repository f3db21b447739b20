/*
 * Declares the four option objects a report holds, each field's initializer serving as its
 * default. Silent mode is kept as a three-valued enumeration, and the published SilentMode flag is
 * derived from it. The engine and preview options reset only part of their fields, while the print
 * and report options reset everything by assigning a new object. The report options also take a
 * time from the caller for their two dates.
 */
#pragma once
// The report's four option objects, written with their property name as prefix.
#include <string>

#include "fr3model/Persistent.h"
#include "fr3model/Picture.h"
#include "platform/Clock.h"

namespace frx {

// Enumerator order matches the kSilentModeInfo names.
enum class TfrxSilentMode { simMessageBoxes, simSilent, simReThrow };

class TfrxEngineOptions : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    bool ConvertNulls = true;
    bool DoublePass = false;
    int MaxMemSize = 10;
    bool PrintIfEmpty = true;
    TfrxSilentMode NewSilentMode = TfrxSilentMode::simMessageBoxes;
    std::string TempDir;
    bool UseFileCache = false;
    bool IgnoreDevByZero = false;
    // Not published.
    bool UseGlobalDataSetList = true;
    bool EnableThreadSafe = false;
    bool DestroyForms = true;

    // Only simSilent counts as silent, so simReThrow reads as false.
    bool SilentMode() const { return NewSilentMode == TfrxSilentMode::simSilent; }
    // False always yields simMessageBoxes, so setting it false replaces simReThrow.
    void SetSilentMode(bool v) { NewSilentMode = v ? TfrxSilentMode::simSilent : TfrxSilentMode::simMessageBoxes; }
    void Clear();
};

enum class TfrxZoomMode { zmDefault, zmWholePage, zmPageWidth, zmManyPages };

class TfrxPreviewOptions : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    bool AllowEdit = true;
    int Buttons = 4095;  // the first twelve buttons
    bool DoubleBuffered = true;
    bool Maximized = true;
    bool MDIChild = false;
    bool Modal = true;
    bool OutlineExpand = true;
    bool OutlineVisible = false;
    int OutlineWidth = 120;
    int PagesInCache = 50;
    bool ThumbnailVisible = false;
    bool ShowCaptions = false;
    double Zoom = 1;
    TfrxZoomMode ZoomMode = TfrxZoomMode::zmDefault;
    bool PictureCacheInFile = false;

    void Clear();
};

enum class TfrxPrintMode { pmDefault, pmSplit, pmJoin, pmScale };
enum class TfrxPrintPages { ppAll, ppOdd, ppEven };

class TfrxPrintOptions : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    // The default-printer entry of the resource texts in use.
    static constexpr const char* kDefaultPrinterText = "预设";

    int Copies = 1;
    bool Collate = true;
    std::string PageNumbers;
    // Clear puts the printer back to this text, because it assigns a new object.
    std::string Printer = kDefaultPrinterText;
    TfrxPrintMode PrintMode = TfrxPrintMode::pmDefault;
    int PrintOnSheet = 0;
    TfrxPrintPages PrintPages = TfrxPrintPages::ppAll;
    bool Reverse = false;
    bool ShowDialog = true;
    bool SwapPageSize = false;

    void Clear() { *this = TfrxPrintOptions(); }
};

class TfrxReportOptions : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    std::string Author;
    bool Compressed = false;
    std::string ConnectionName;
    // Both dates stay 0 until Clear(now) is called; the report does this in its own Clear.
    TDateTime CreateDate = 0;
    TStringList Description;
    std::string InitString;
    std::string Name;
    TDateTime LastChange = 0;
    std::string Password;
    TfrxPicture Picture;
    std::string VersionBuild;
    std::string VersionMajor;
    std::string VersionMinor;
    std::string VersionRelease;

    // Both dates become `now`.
    void Clear(TDateTime now);
};

}  // namespace frx
