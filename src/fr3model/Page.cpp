/*
 * Defines the three page kinds and their published properties, and keeps a report page's paper
 * number, paper size in millimetres, orientation, margins and pixel size consistent. Paper numbers
 * resolve through a table of portrait sizes; the width and height setters turn the page into a
 * custom size, orientation swaps the paper sides and rotates the margins, and each of these ends
 * by recomputing the pixel width and height. A report page owns a hidden picture view that carries
 * its background picture, colour and frame. A dialog page converts between its outer size and its
 * client area using fixed frame and caption sizes.
 */
#include "fr3model/Page.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "fr3model/DataSet.h"
#include "fr3model/PictureView.h"
#include "fr3model/PropTable.h"
#include "fr3model/Subreport.h"
#include "platform/FloatText.h"

namespace frx {

namespace {

// Windows paper sizes in tenths of a millimetre, portrait.
struct PaperEntry {
    int Number;
    int Width;
    int Height;
};
// Searched in order by LookupPaperSize; numbers missing from it, such as 48 and 49, are unknown.
constexpr PaperEntry kPaperSizes[] = {
    {1, 2159, 2794},  {2, 2159, 2794},  {3, 2794, 4318},  {4, 4318, 2794},  {5, 2159, 3556},  {6, 1397, 2159},
    {7, 1842, 2667},  {8, 2970, 4200},  {9, 2100, 2970},  {10, 2100, 2970}, {11, 1480, 2100}, {12, 2500, 3540},
    {13, 1820, 2570}, {14, 2159, 3302}, {15, 2150, 2750}, {16, 2540, 3556}, {17, 2794, 4318}, {18, 2159, 2794},
    {19, 984, 2254},  {20, 1048, 2413}, {21, 1143, 2635}, {22, 1207, 2794}, {23, 1270, 2921}, {24, 4318, 5588},
    {25, 5588, 8636}, {26, 8636, 11176}, {27, 1100, 2200}, {28, 1620, 2290}, {29, 3240, 4580}, {30, 2290, 3240},
    {31, 1140, 1620}, {32, 1140, 2290}, {33, 2500, 3530}, {34, 1760, 2500}, {35, 1760, 1250}, {36, 1100, 2300},
    {37, 984, 1905},  {38, 920, 1651},  {39, 3778, 2794}, {40, 2159, 3048}, {41, 2159, 3302}, {42, 2500, 3530},
    {43, 1000, 1480}, {44, 2286, 2794}, {45, 2540, 2794}, {46, 3810, 2794}, {47, 2200, 2200}, {50, 2355, 3048},
    {51, 2355, 3810}, {52, 2969, 4572}, {53, 2354, 3223}, {54, 2101, 2794}, {55, 2100, 2970}, {56, 2355, 3048},
    {57, 2270, 3560}, {58, 3050, 4870}, {59, 2159, 3223}, {60, 2100, 3300}, {61, 1480, 2100}, {62, 1820, 2570},
    {63, 3220, 4450}, {64, 1740, 2350}, {65, 2010, 2760}, {66, 4200, 5940}, {67, 2970, 4200}, {68, 3220, 4450},
};

// Round half to even, as the model's integer and decimal rounding does.
double RoundHalfEven(double v) { return std::nearbyint(v); }

FRX_ENUM_INFO(kOrientationInfo, "poPortrait", "poLandscape");
FRX_ENUM_INFO(kDuplexInfo, "dmNone", "dmVertical", "dmHorizontal", "dmSimplex");
FRX_ENUM_INFO(kBorderStyleInfo, "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin");
FRX_ENUM_INFO(kPositionInfo, "poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
              "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter");
FRX_ENUM_INFO(kWindowStateInfo, "wsNormal", "wsMinimized", "wsMaximized");

}  // namespace

// Scales the table's tenths to millimetres, so the entry {9, 2100, 2970} gives 210 by 297; an
// unknown number returns false and leaves out untouched.
bool LookupPaperSize(int paperSize, PaperDimensions& out) {
    for (const auto& e : kPaperSizes) {
        if (e.Number == paperSize) {
            out = {e.Width / 10.0, e.Height / 10.0};
            return true;
        }
    }
    return false;
}

namespace {
// Numbers from 256 up are never known, so the 256 that the width and height setters store always
// counts as a custom size.
bool IsKnownPaper(int paperSize) {
    PaperDimensions d{};
    return paperSize < 256 && LookupPaperSize(paperSize, d);
}
}  // namespace

using C = TfrxComponent;

// Font is written only when IsFontStored says so.
const ClassInfo& TfrxPage::StaticClassInfo() {
    static const PropInfo props[] = {
        Nested<static_cast<const TFont& (C::*)() const>(&C::Font), &C::SetFont>(
            "Font", StoredIf<&C::IsFontStored>()),
        Bool<&C::Visible, &C::SetVisible>("Visible", true),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxPage", &TfrxComponent::StaticClassInfo(), props);
    return info;
}

using RP = TfrxReportPage;
const ClassInfo& TfrxReportPage::StaticClassInfo() {
    static const PropInfo props[] = {
        Enum<&RP::Orientation, &RP::SetOrientation>("Orientation", kOrientationInfo, 0),
        Float<&RP::PaperWidth, &RP::SetPaperWidth>("PaperWidth"),
        Float<&RP::PaperHeight, &RP::SetPaperHeight>("PaperHeight"),
        Int<&RP::PaperSize, &RP::SetPaperSize>("PaperSize"),
        Float<&RP::LeftMargin>("LeftMargin"),
        Float<&RP::RightMargin>("RightMargin"),
        Float<&RP::TopMargin>("TopMargin"),
        Float<&RP::BottomMargin>("BottomMargin"),
        Bool<&RP::MirrorMargins>("MirrorMargins", false),
        Int<&RP::Columns, &RP::SetColumns>("Columns", 0),
        Float<&RP::ColumnWidth>("ColumnWidth"),
        Strings<&RP::ColumnPositions>("ColumnPositions"),
        Int<&RP::Bin>("Bin", 7),
        Int<&RP::BinOtherPages>("BinOtherPages", 7),
        Nested<&RP::BackPicture, &RP::SetBackPicture>("BackPicture"),
        Bool<&RP::BackPictureVisible>("BackPictureVisible", true),
        Bool<&RP::BackPicturePrintable>("BackPicturePrintable", true),
        Int<&RP::PageCount, &RP::SetPageCount>("PageCount", 1),
        Int<&RP::Color, &RP::SetColor>("Color", clNone),
        Ref<&RP::DataSet, &RP::SetDataSet>("DataSet"),
        Str<&RP::DataSetName, &RP::SetDataSetName>("DataSetName"),
        Enum<&RP::Duplex>("Duplex", kDuplexInfo, 0),
        Nested<static_cast<const TfrxFrame& (RP::*)() const>(&RP::Frame), &RP::SetFrame>("Frame"),
        Bool<&RP::EndlessHeight>("EndlessHeight", false),
        Bool<&RP::EndlessWidth>("EndlessWidth", false),
        Bool<&RP::LargeDesignHeight>("LargeDesignHeight", false),
        Str<&RP::OutlineText>("OutlineText"),
        Bool<&RP::PrintIfEmpty>("PrintIfEmpty", true),
        Bool<&RP::PrintOnPreviousPage>("PrintOnPreviousPage", false),
        Bool<&RP::ResetPageNumbers>("ResetPageNumbers", false),
        Bool<&RP::TitleBeforeHeader>("TitleBeforeHeader", true),
        Strings<&RP::HGuides>("HGuides"),
        Strings<&RP::VGuides>("VGuides"),
        Str<&RP::OnAfterPrint>("OnAfterPrint"),
        Str<&RP::OnBeforePrint>("OnBeforePrint"),
        Str<&RP::OnManualBuild>("OnManualBuild"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxReportPage", &TfrxPage::StaticClassInfo(), props,
                                                  &CreateComponent<TfrxReportPage>);
    return info;
}

// The back picture has no owner, so it is no child of the page; SetPaperSize(9) then fills the
// paper size and pixel size from the table.
TfrxReportPage::TfrxReportPage(TfrxComponent* owner)
    : TfrxPage(owner), FBackPicture(std::make_unique<TfrxPictureView>(nullptr)) {
    FBackPicture->FillHolder().SetColor(clNone);
    FBackPicture->KeepAspectRatio = false;
    SetPaperSize(9);
}

TfrxReportPage::~TfrxReportPage() {
    // Clears the sub-report's link to this page so it is not left pointing at a destroyed page.
    if (FSubreport) FSubreport->SetSubPage(nullptr);
}

// Background picture, colour and frame are all read and written through the hidden picture view.
const TfrxPicture& TfrxReportPage::BackPicture() const { return FBackPicture->Picture(); }
void TfrxReportPage::SetBackPicture(const TfrxPicture& value) { FBackPicture->SetPicture(value); }
std::int32_t TfrxReportPage::Color() const { return FBackPicture->FillHolder().Color(); }
void TfrxReportPage::SetColor(std::int32_t value) { FBackPicture->FillHolder().SetColor(value); }
const TfrxFrame& TfrxReportPage::Frame() const { return FBackPicture->Frame(); }
TfrxFrame& TfrxReportPage::Frame() { return FBackPicture->Frame(); }
void TfrxReportPage::SetFrame(const TfrxFrame& value) { FBackPicture->SetFrame(value); }

// Millimetres to pixels, rounded half to even: 210 by 297 mm gives 793.70 and 1122.52, so 794 by
// 1123.
void TfrxReportPage::UpdateDimensions() {
    SetWidth(RoundHalfEven(FPaperWidth * kPixelsPerMm));
    SetHeight(RoundHalfEven(FPaperHeight * kPixelsPerMm));
}

// The number is stored even when the table lacks it or it is 256 or more; then the current paper
// width and height stay as they are. A known number on a landscape page gets its sides swapped.
void TfrxReportPage::SetPaperSize(int value) {
    FPaperSize = value;
    PaperDimensions d{};
    if (value < 256 && LookupPaperSize(value, d)) {
        FPaperWidth = d.Width;
        FPaperHeight = d.Height;
        if (FOrientation == TPrinterOrientation::poLandscape) std::swap(FPaperWidth, FPaperHeight);
        UpdateDimensions();
    }
}

// A size the paper already has keeps a known paper: only another size makes it custom.
void TfrxReportPage::SetPaperWidth(double value) {
    // Rounds to eight decimal places first, so 210.000000001 counts as 210 and leaves a known
    // paper number in place.
    const double rounded = RoundHalfEven(value * 1e8) / 1e8;
    if (rounded == FPaperWidth && IsKnownPaper(FPaperSize)) return;
    FPaperWidth = rounded;
    FPaperSize = 256;
    UpdateDimensions();
}

// Same rule as SetPaperWidth, for the height.
void TfrxReportPage::SetPaperHeight(double value) {
    const double rounded = RoundHalfEven(value * 1e8) / 1e8;
    if (rounded == FPaperHeight && IsKnownPaper(FPaperSize)) return;
    FPaperHeight = rounded;
    FPaperSize = 256;
    UpdateDimensions();
}

// A new orientation swaps the paper sides and turns the margins a quarter: portrait margins left
// 10, right 20, top 30, bottom 40 become left 30, right 40, top 20, bottom 10, and switching back
// restores them. The same orientation only recomputes the pixel size.
void TfrxReportPage::SetOrientation(TPrinterOrientation value) {
    if (value != FOrientation) {
        std::swap(FPaperWidth, FPaperHeight);
        const double l = LeftMargin, r = RightMargin, t = TopMargin, b = BottomMargin;
        if (value == TPrinterOrientation::poLandscape) {
            LeftMargin = t, RightMargin = b, TopMargin = r, BottomMargin = l;
        } else {
            LeftMargin = b, RightMargin = t, TopMargin = l, BottomMargin = r;
        }
    }
    FOrientation = value;
    UpdateDimensions();
}

// Throws before anything changes when the count is too large. Zero or less clears the positions
// but keeps the old ColumnWidth; otherwise the width between the side margins is shared evenly, so
// 210 mm paper with 10 mm side margins and 2 columns gives width 95 and positions 0 and 95.
void TfrxReportPage::SetColumns(int value) {
    if (value > kMaxColumns)
        throw std::out_of_range(std::to_string(value) + " columns, more than " + std::to_string(kMaxColumns));
    FColumns = value;
    ColumnPositions.Clear();
    if (value <= 0) return;
    ColumnWidth = (FPaperWidth - LeftMargin - RightMargin) / value;
    for (int i = 0; i < value; ++i) ColumnPositions.Add(FloatToText(i * ColumnWidth));
}

using DP = TfrxDialogPage;
// Outer size and position use the component's own getters and setters, next to the client size
// derived from them.
const ClassInfo& TfrxDialogPage::StaticClassInfo() {
    static const PropInfo props[] = {
        Enum<&DP::BorderStyle>("BorderStyle", kBorderStyleInfo, static_cast<int>(TFormBorderStyle::bsSizeable)),
        Str<&DP::Caption>("Caption"),
        Int<&DP::Color>("Color", clBtnFace),
        Float<&C::Height, &C::SetHeight>("Height"),
        Float<&DP::ClientHeight, &DP::SetClientHeight>("ClientHeight"),
        Float<&C::Left, &C::SetLeft>("Left"),
        Enum<&DP::Position>("Position", kPositionInfo, static_cast<int>(TPosition::poScreenCenter)),
        Float<&C::Top, &C::SetTop>("Top"),
        Float<&C::Width, &C::SetWidth>("Width"),
        Float<&DP::ClientWidth, &DP::SetClientWidth>("ClientWidth"),
        Enum<&DP::WindowState>("WindowState", kWindowStateInfo, 0),
        Str<&DP::OnActivate>("OnActivate"),
        Str<&DP::OnClick>("OnClick"),
        Str<&DP::OnCloseQuery>("OnCloseQuery"),
        Str<&DP::OnDeactivate>("OnDeactivate"),
        Str<&DP::OnHide>("OnHide"),
        Str<&DP::OnKeyDown>("OnKeyDown"),
        Str<&DP::OnKeyPress>("OnKeyPress"),
        Str<&DP::OnKeyUp>("OnKeyUp"),
        Str<&DP::OnShow>("OnShow"),
        Str<&DP::OnResize>("OnResize"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxDialogPage", &TfrxPage::StaticClassInfo(), props,
                                                  &CreateComponent<TfrxDialogPage>);
    return info;
}

TfrxDialogPage::TfrxDialogPage(TfrxComponent* owner) : TfrxPage(owner) {
    TFont font;
    font.SetName("Tahoma");
    font.SetSize(8);
    SetFont(font);
}

// The hidden window is sized to whole pixels, so its client extent follows the
// rounded outer size.
double TfrxDialogPage::ClientWidth() const { return std::max(0.0, RoundHalfEven(Width()) - 2 * kFrameWidth); }
// Rounds the outer height before taking off both frames and the caption: a height of 300.4 gives
// 300 - 16 - 23 = 261, and a height that rounds to 39 or less gives 0.
double TfrxDialogPage::ClientHeight() const {
    return std::max(0.0, RoundHalfEven(Height()) - 2 * kFrameWidth - kCaptionHeight);
}
// The client extent the page already has leaves its outer size alone, so a
// saved page reads back with the size it had, also one smaller than its frame
// or of fractional size.
void TfrxDialogPage::SetClientWidth(double value) {
    // With width 100.3 the client width is 84, so setting 84 changes nothing, while setting 90
    // makes the width 106; the value is rounded first, so 84.4 also counts as unchanged.
    if (RoundHalfEven(value) != ClientWidth()) SetWidth(RoundHalfEven(value) + 2 * kFrameWidth);
}
void TfrxDialogPage::SetClientHeight(double value) {
    // Adds the caption height as well: client height 261 gives height 300.
    if (RoundHalfEven(value) != ClientHeight()) SetHeight(RoundHalfEven(value) + 2 * kFrameWidth + kCaptionHeight);
}

// A data page publishes only its position and size.
const ClassInfo& TfrxDataPage::StaticClassInfo() {
    static const PropInfo props[] = {
        Float<&C::Height, &C::SetHeight>("Height"),
        Float<&C::Left, &C::SetLeft>("Left"),
        Float<&C::Top, &C::SetTop>("Top"),
        Float<&C::Width, &C::SetWidth>("Width"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxDataPage", &TfrxPage::StaticClassInfo(), props,
                                                  &CreateComponent<TfrxDataPage>);
    return info;
}

TfrxDataPage::TfrxDataPage(TfrxComponent* owner) : TfrxPage(owner) {
    SetWidth(1000);
    SetHeight(1000);
}

}  // namespace frx
