/*
 * Holds the property tables, enumeration name tables and reset methods of the report's four option
 * objects. None of the tables has a parent class or a creation function, since these objects are
 * held by value inside the report. The defaults named in the rows equal the field initializers in
 * the header. The Clear methods differ in reach: engine and preview options reset only a few
 * fields, while report options start over from a new object.
 */
#include "fr3model/ReportOptions.h"

#include "fr3model/PropTable.h"

namespace frx {

// The names follow the enumerators of TfrxSilentMode in order, just as the zoom, print mode and
// print pages tables below follow their enumerations.
FRX_ENUM_INFO(kSilentModeInfo, "simMessageBoxes", "simSilent", "simReThrow");
// If the names are taken as bits in order, the default Buttons value 4095 sets bits 0 to 11. That
// covers pbPrint through pbExportQuick and leaves out pbNoClose, pbNoFullScreen and pbNoEmail.
FRX_ENUM_INFO(kPreviewButtonInfo, "pbPrint", "pbLoad", "pbSave", "pbExport", "pbZoom", "pbFind", "pbOutline",
              "pbPageSetup", "pbTools", "pbEdit", "pbNavigator", "pbExportQuick", "pbNoClose", "pbNoFullScreen",
              "pbNoEmail");
FRX_ENUM_INFO(kZoomModeInfo, "zmDefault", "zmWholePage", "zmPageWidth", "zmManyPages");
FRX_ENUM_INFO(kPrintModeInfo, "pmDefault", "pmSplit", "pmJoin", "pmScale");
FRX_ENUM_INFO(kPrintPagesInfo, "ppAll", "ppOdd", "ppEven");

using E = TfrxEngineOptions;
// SilentMode is only a view of NewSilentMode, and both rows are listed. A NewSilentMode of
// simReThrow reads back as SilentMode false.
const ClassInfo& TfrxEngineOptions::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&E::ConvertNulls>("ConvertNulls", true),
        Bool<&E::DoublePass>("DoublePass", false),
        Int<&E::MaxMemSize>("MaxMemSize", 10),
        Bool<&E::PrintIfEmpty>("PrintIfEmpty", true),
        Bool<&E::SilentMode, &E::SetSilentMode>("SilentMode", false),
        Enum<&E::NewSilentMode>("NewSilentMode", kSilentModeInfo, 0),
        Str<&E::TempDir>("TempDir"),
        Bool<&E::UseFileCache>("UseFileCache", false),
        Bool<&E::IgnoreDevByZero>("IgnoreDevByZero", false),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxEngineOptions", nullptr, props);
    return info;
}

// Only these three fields are reset; MaxMemSize, PrintIfEmpty, NewSilentMode, TempDir,
// UseFileCache and the unpublished flags keep their current values.
void TfrxEngineOptions::Clear() {
    ConvertNulls = true;
    IgnoreDevByZero = false;
    DoublePass = false;
}

using PV = TfrxPreviewOptions;
// Zoom is the one row here without a default.
const ClassInfo& TfrxPreviewOptions::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&PV::AllowEdit>("AllowEdit", true),
        Set<&PV::Buttons>("Buttons", kPreviewButtonInfo),
        Bool<&PV::DoubleBuffered>("DoubleBuffered", true),
        Bool<&PV::Maximized>("Maximized", true),
        Bool<&PV::MDIChild>("MDIChild", false),
        Bool<&PV::Modal>("Modal", true),
        Bool<&PV::OutlineExpand>("OutlineExpand", true),
        Bool<&PV::OutlineVisible>("OutlineVisible", false),
        Int<&PV::OutlineWidth>("OutlineWidth", 120),
        Int<&PV::PagesInCache>("PagesInCache", 50),
        Bool<&PV::ThumbnailVisible>("ThumbnailVisible", false),
        Bool<&PV::ShowCaptions>("ShowCaptions", false),
        Float<&PV::Zoom>("Zoom"),
        Enum<&PV::ZoomMode>("ZoomMode", kZoomModeInfo, 0),
        Bool<&PV::PictureCacheInFile>("PictureCacheInFile", false),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxPreviewOptions", nullptr, props);
    return info;
}

// Resets the outline, cache and thumbnail fields only; AllowEdit, Buttons, Zoom and the window
// settings keep their values.
void TfrxPreviewOptions::Clear() {
    OutlineExpand = true;
    OutlineVisible = false;
    OutlineWidth = 120;
    PagesInCache = 50;
    ThumbnailVisible = false;
}

using PR = TfrxPrintOptions;
// SwapPageSize is kStoredNever, so it is never written.
const ClassInfo& TfrxPrintOptions::StaticClassInfo() {
    static const PropInfo props[] = {
        Int<&PR::Copies>("Copies", 1),
        Bool<&PR::Collate>("Collate", true),
        Str<&PR::PageNumbers>("PageNumbers"),
        Str<&PR::Printer>("Printer"),
        Enum<&PR::PrintMode>("PrintMode", kPrintModeInfo, 0),
        Int<&PR::PrintOnSheet>("PrintOnSheet"),
        Enum<&PR::PrintPages>("PrintPages", kPrintPagesInfo, 0),
        Bool<&PR::Reverse>("Reverse", false),
        Bool<&PR::ShowDialog>("ShowDialog", true),
        Bool<&PR::SwapPageSize>("SwapPageSize", {}, kStoredNever),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxPrintOptions", nullptr, props);
    return info;
}

using RO = TfrxReportOptions;
// The two dates go through Float rows, and Picture is written as a nested object.
const ClassInfo& TfrxReportOptions::StaticClassInfo() {
    static const PropInfo props[] = {
        Str<&RO::Author>("Author"),
        Bool<&RO::Compressed>("Compressed", false),
        Str<&RO::ConnectionName>("ConnectionName"),
        Float<&RO::CreateDate>("CreateDate"),
        Strings<&RO::Description>("Description"),
        Str<&RO::InitString>("InitString"),
        Str<&RO::Name>("Name"),
        Float<&RO::LastChange>("LastChange"),
        Str<&RO::Password>("Password"),
        Nested<&RO::Picture>("Picture"),
        Str<&RO::VersionBuild>("VersionBuild"),
        Str<&RO::VersionMajor>("VersionMajor"),
        Str<&RO::VersionMinor>("VersionMinor"),
        Str<&RO::VersionRelease>("VersionRelease"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxReportOptions", nullptr, props);
    return info;
}

// Assigning a new object returns every field to its initializer, Picture included, and only then
// are both dates set. For example, Clear(100.5) leaves CreateDate and LastChange at 100.5 and
// everything else empty.
void TfrxReportOptions::Clear(TDateTime now) {
    *this = TfrxReportOptions();
    CreateDate = now;
    LastChange = now;
}

}  // namespace frx

