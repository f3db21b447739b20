#pragma once
// Pages: the printed report page, the dialog page and the data page.
#include <cstdint>
#include <string>

#include "fr3model/Component.h"

namespace frx {

class TfrxPage : public TfrxComponent {
    FRX_CLASS_INFO
public:
    explicit TfrxPage(TfrxComponent* owner) : TfrxComponent(owner) {}
};

enum class TPrinterOrientation { poPortrait, poLandscape };
enum class TfrxDuplexMode { dmNone, dmVertical, dmHorizontal, dmSimplex };

inline constexpr std::int32_t clNone = 0x1FFFFFFF;
inline constexpr std::int32_t clBtnFace = static_cast<std::int32_t>(0xFF00000F);
inline constexpr double kPixelsPerMm = 3.77953;

class TfrxReportPage : public TfrxPage {
    FRX_CLASS_INFO
public:
    explicit TfrxReportPage(TfrxComponent* owner);
    std::string BaseName() const override { return "Page"; }

    TPrinterOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TPrinterOrientation value);
    double PaperWidth() const { return FPaperWidth; }
    void SetPaperWidth(double value);
    double PaperHeight() const { return FPaperHeight; }
    void SetPaperHeight(double value);
    int PaperSize() const { return FPaperSize; }
    void SetPaperSize(int value);
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    int PageCount() const { return FPageCount; }
    void SetPageCount(int value) { if (value >= 1) FPageCount = value; }

    double LeftMargin = 0;
    double RightMargin = 0;
    double TopMargin = 0;
    double BottomMargin = 0;
    bool MirrorMargins = false;
    double ColumnWidth = 0;
    TStringList ColumnPositions;
    int Bin = 7;
    int BinOtherPages = 7;
    bool BackPictureVisible = true;
    bool BackPicturePrintable = true;
    std::int32_t Color = clNone;
    TfrxComponent* DataSet = nullptr;
    std::string DataSetName;
    TfrxDuplexMode Duplex = TfrxDuplexMode::dmNone;
    bool EndlessHeight = false;
    bool EndlessWidth = false;
    bool LargeDesignHeight = false;
    std::string OutlineText;
    bool PrintIfEmpty = true;
    bool PrintOnPreviousPage = false;
    bool ResetPageNumbers = false;
    bool TitleBeforeHeader = true;
    TStringList HGuides;
    TStringList VGuides;
    std::string OnAfterPrint;
    std::string OnBeforePrint;
    std::string OnManualBuild;

private:
    void UpdateDimensions();

    TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
    double FPaperWidth = 210;
    double FPaperHeight = 297;
    int FPaperSize = 9;
    int FColumns = 0;
    int FPageCount = 1;
};

// Width and height in millimetres (portrait) of a Windows paper-size number.
struct PaperDimensions {
    double Width;
    double Height;
};
bool LookupPaperSize(int paperSize, PaperDimensions& out);

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter,
    poOwnerFormCenter
};
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

class TfrxDialogPage : public TfrxPage {
    FRX_CLASS_INFO
public:
    // Frame and caption of a sizeable window with a caption at 96 pixels per inch.
    static constexpr double kFrameWidth = 8;
    static constexpr double kCaptionHeight = 23;

    explicit TfrxDialogPage(TfrxComponent* owner);

    double ClientWidth() const;
    void SetClientWidth(double value);
    double ClientHeight() const;
    void SetClientHeight(double value);

    TFormBorderStyle BorderStyle = TFormBorderStyle::bsSizeable;
    std::string Caption;
    std::int32_t Color = clBtnFace;
    TPosition Position = TPosition::poScreenCenter;
    TWindowState WindowState = TWindowState::wsNormal;
    std::string OnActivate;
    std::string OnClick;
    std::string OnCloseQuery;
    std::string OnDeactivate;
    std::string OnHide;
    std::string OnKeyDown;
    std::string OnKeyPress;
    std::string OnKeyUp;
    std::string OnShow;
    std::string OnResize;
};

class TfrxDataPage : public TfrxPage {
    FRX_CLASS_INFO
public:
    explicit TfrxDataPage(TfrxComponent* owner);
};

}  // namespace frx
