#pragma once
// Pages: the printed report page, the dialog page and the data page.
#include <cstdint>
#include <memory>
#include <string>

#include "fr3model/Component.h"
#include "fr3model/DataSetLink.h"
#include "fr3model/Frame.h"
#include "fr3model/Picture.h"

namespace frx {

class TfrxDataSet;
class TfrxPictureView;
class TfrxSubreport;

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
    ~TfrxReportPage() override;
    std::string BaseName() const override { return "Page"; }

    TPrinterOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TPrinterOrientation value);
    double PaperWidth() const { return FPaperWidth; }
    void SetPaperWidth(double value);
    double PaperHeight() const { return FPaperHeight; }
    void SetPaperHeight(double value);
    int PaperSize() const { return FPaperSize; }
    void SetPaperSize(int value);
    // Each column gets a position of its own; no page holds more columns than
    // this, so SetColumns throws std::out_of_range for a larger count.
    static constexpr int kMaxColumns = 1000;
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    int PageCount() const { return FPageCount; }
    void SetPageCount(int value) { if (value >= 1) FPageCount = value; }

    // The background picture, the page colour and the page frame belong to a
    // hidden picture object of the page.
    const TfrxPicture& BackPicture() const;
    void SetBackPicture(const TfrxPicture& value);
    std::int32_t Color() const;
    void SetColor(std::int32_t value);
    const TfrxFrame& Frame() const;
    TfrxFrame& Frame();
    void SetFrame(const TfrxFrame& value);
    // The hidden picture object itself, to draw the background with: stretched
    // over the page, without keeping the aspect ratio.
    const TfrxPictureView& BackPictureView() const { return *FBackPicture; }

    TfrxDataSet* DataSet() const { return FDataSet.DataSet(); }
    void SetDataSet(TfrxDataSet* value) { FDataSet.SetDataSet(value); }
    std::string DataSetName() const { return FDataSet.Name(); }
    void SetDataSetName(std::string value) { FDataSet.SetName(Report(), std::move(value)); }

    // The sub-report that prints this page; such a page is printed only through it.
    TfrxSubreport* Subreport() const { return FSubreport; }
    void SetSubreport(TfrxSubreport* value) { FSubreport = value; }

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
    std::unique_ptr<TfrxPictureView> FBackPicture;  // not a child
    TfrxDataSetLink FDataSet;
    TfrxSubreport* FSubreport = nullptr;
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
