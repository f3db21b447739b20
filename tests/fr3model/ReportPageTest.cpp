/*
 * Checks report pages and dialog pages: the attributes a page writes, the paper size table with
 * orientation and margins, columns, the background picture view, dialog geometry with its derived
 * client extent, and a page's links to its data set and sub-report. The fixture gives each test a
 * fresh report with one report page, and Attrs serializes one object through that report. Paper
 * sizes in millimetres become pixels at 96 per inch, so a page's Width and Height follow its
 * paper.
 */
#include <gtest/gtest.h>

#include <string>

#include "fr3model/DataSet.h"
#include "fr3model/Page.h"
#include "fr3model/PictureView.h"
#include "fr3model/Report.h"
#include "fr3model/Subreport.h"
#include "fr3xml/Serializer.h"

namespace frx {
namespace {

// A bare data set class with its own class info, so a page can Add one for the data-set lookup
// test.
class TfrxPageTestDataSet : public TfrxDataSet {
    FRX_CLASS_INFO
public:
    using TfrxDataSet::TfrxDataSet;
};

// Registers the name, the base class info, no rows of its own, and a factory for the class.
const ClassInfo& TfrxPageTestDataSet::StaticClassInfo() {
    static const ClassInfo info("TfrxPageTestDataSet", &TfrxDataSet::StaticClassInfo(), {},
                                &CreateComponent<TfrxPageTestDataSet>);
    return info;
}

// What a new page writes: paper size code 9 with its 210 by 297, zero margins and empty lists.
constexpr const char* kNewPageAttrs =
    " PaperWidth=\"210\" PaperHeight=\"297\" PaperSize=\"9\" LeftMargin=\"0\" RightMargin=\"0\" TopMargin=\"0\""
    " BottomMargin=\"0\" ColumnWidth=\"0\" ColumnPositions.Text=\"\" HGuides.Text=\"\" VGuides.Text=\"\"";

struct ReportPageTest : ::testing::Test {
    std::string Attrs(const TfrxPersistent& obj) const { return TfrxXMLSerializer(&report).ObjToXML(obj); }

    TfrxReport report;
    TfrxReportPage* page = &report.Add<TfrxReportPage>();
};

TEST_F(ReportPageTest, NewPageWritesPaperMarginsAndListsButNoFontFrameOrColor) {
    EXPECT_EQ(Attrs(*page), kNewPageAttrs);
    // 210 / 25.4 * 96 = 793.7, rounded to 794; 297 mm gives 1122.5, which becomes 1123.
    EXPECT_EQ(page->Width(), 794);  // 210 mm
    EXPECT_EQ(page->Height(), 1123);
    EXPECT_EQ(page->Color(), clNone);
    // The background picture belongs to the page but is not among its objects and has no parent.
    EXPECT_TRUE(page->Objects().empty());  // the background picture is no child
    EXPECT_EQ(page->BackPictureView().Parent(), nullptr);
    EXPECT_FALSE(page->BackPictureView().KeepAspectRatio);
}

TEST_F(ReportPageTest, BackgroundPictureColorAndFrameAreWrittenAtTheirPlaces) {
    TfrxPicture picture;
    picture.SetGraphic(TGraphicKind::Icon, "I");
    page->SetBackPicture(picture);
    page->SetColor(255);
    // ftLeft | ftBottom shows up as Frame.Typ 9 in the expected text.
    page->Frame().Typ = ftLeft | ftBottom;
    page->Frame().SetWidth(2);
    page->Duplex = TfrxDuplexMode::dmVertical;
    page->EndlessHeight = true;
    // BackPicture, Color, Duplex, Frame and EndlessHeight go between ColumnPositions and HGuides
    // in table order.
    EXPECT_EQ(Attrs(*page),
              " PaperWidth=\"210\" PaperHeight=\"297\" PaperSize=\"9\" LeftMargin=\"0\" RightMargin=\"0\""
              " TopMargin=\"0\" BottomMargin=\"0\" ColumnWidth=\"0\" ColumnPositions.Text=\"\""
              " BackPicture.PropData=\"04446174610A070000000554" "49636F6E49\" Color=\"255\" Duplex=\"dmVertical\""
              " Frame.Typ=\"9\" Frame.Width=\"2\" EndlessHeight=\"True\" HGuides.Text=\"\" VGuides.Text=\"\"");
    EXPECT_TRUE(page->Objects().empty());
}

TEST_F(ReportPageTest, TableSettersReachTheBackgroundPicture) {
    const ClassInfo& info = page->GetClassInfo();
    // The Color row of the page's table is set through the generic setter and read back from the
    // page.
    info.FindProp("Color")->Set(*page, PropValue(std::int64_t{65280}));
    EXPECT_EQ(page->Color(), 65280);
    TfrxFrame frame;
    frame.Typ = 15;
    info.FindProp("Frame")->Set(*page, PropValue(static_cast<TfrxPersistent*>(&frame)));
    EXPECT_EQ(page->Frame().Typ, 15);
}

TEST_F(ReportPageTest, PaperSizeAndOrientationGiveTheSameSizeInEitherOrder) {
    auto* other = &report.Add<TfrxReportPage>();
    page->SetPaperSize(9);
    page->SetOrientation(TPrinterOrientation::poLandscape);
    other->SetOrientation(TPrinterOrientation::poLandscape);
    other->SetPaperSize(9);
    // Landscape swaps the paper dimensions whether size or orientation was set first.
    for (const TfrxReportPage* p : {page, other}) {
        EXPECT_EQ(p->PaperWidth(), 297);
        EXPECT_EQ(p->PaperHeight(), 210);
        EXPECT_EQ(p->Width(), 1123);
        EXPECT_EQ(p->Height(), 794);
    }
}

// Setting the size a known paper already has keeps it; a paper not in the table does not count.
TEST_F(ReportPageTest, PaperKeepsItsCodeWhenSetToItsOwnSize) {
    page->SetPaperSize(9);
    // Width and height equal to the 210 by 297 code 9 already has keep code 9; 297.5 matches no
    // table entry, so the code becomes 256.
    page->SetPaperWidth(210);
    page->SetPaperHeight(297);
    EXPECT_EQ(page->PaperSize(), 9);
    page->SetPaperHeight(297.5);
    EXPECT_EQ(page->PaperSize(), 256);
    // After 48, whose size is not in the table, even the current width switches the code to 256.
    page->SetPaperSize(48);  // not in the table
    page->SetPaperWidth(page->PaperWidth());
    EXPECT_EQ(page->PaperSize(), 256);
}

TEST_F(ReportPageTest, PaperWidthMakesACustomSizeAndUnknownSizesKeepTheDimensions) {
    // PaperWidth is kept to eight decimals, 100.12345679, and 100.12345679 / 25.4 * 96 = 378.4
    // gives 378 pixels.
    page->SetPaperWidth(100.123456789);
    EXPECT_EQ(page->PaperSize(), 256);
    EXPECT_DOUBLE_EQ(page->PaperWidth(), 100.12345679);
    EXPECT_EQ(page->Width(), 378);

    page->SetPaperSize(11);  // A5
    // An unknown code is stored, but the dimensions stay those of code 11, 148 by 210.
    page->SetPaperSize(48);  // not in the table
    EXPECT_EQ(page->PaperSize(), 48);
    EXPECT_EQ(page->PaperWidth(), 148);
    EXPECT_EQ(page->PaperHeight(), 210);
}

TEST_F(ReportPageTest, MarginsTurnOnlyWhenTheOrientationChanges) {
    page->LeftMargin = 10;
    page->RightMargin = 20;
    page->TopMargin = 30;
    page->BottomMargin = 40;
    page->SetOrientation(TPrinterOrientation::poLandscape);
    // The second landscape call changes nothing, so margins turn once: left takes the old top, top
    // the old right, right the old bottom, bottom the old left.
    page->SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(page->LeftMargin, 30);
    EXPECT_EQ(page->RightMargin, 40);
    EXPECT_EQ(page->TopMargin, 20);
    EXPECT_EQ(page->BottomMargin, 10);
    // Back to portrait turns them back to the starting values.
    page->SetOrientation(TPrinterOrientation::poPortrait);
    EXPECT_EQ(page->LeftMargin, 10);
    EXPECT_EQ(page->RightMargin, 20);
    EXPECT_EQ(page->TopMargin, 30);
    EXPECT_EQ(page->BottomMargin, 40);
}

TEST_F(ReportPageTest, ColumnsSplitThePrintableWidth) {
    page->LeftMargin = 10;
    page->RightMargin = 10;
    // Printable width 210 - 10 - 10 = 190 split in two gives 95, with columns starting at 0 and
    // 95.
    page->SetColumns(2);
    EXPECT_EQ(page->ColumnWidth, 95);
    EXPECT_EQ(page->ColumnPositions, (TStringList{"0", "95"}));
    // Zero columns clear the positions.
    page->SetColumns(0);
    EXPECT_TRUE(page->ColumnPositions.Empty());
}

TEST_F(ReportPageTest, PageCountBelowOneIsIgnored) {
    page->SetPageCount(3);
    // 0 is rejected, so the count set before stays.
    page->SetPageCount(0);
    EXPECT_EQ(page->PageCount(), 3);
}

TEST_F(ReportPageTest, NewDialogPageWritesItsTahomaFont) {
    auto* dialog = &report.Add<TfrxDialogPage>();
    const std::string font =
        " Font.Charset=\"1\" Font.Color=\"0\" Font.Height=\"-11\" Font.Name=\"Tahoma\" Font.Style=\"0\"";
    // A dialog page writes its font first; a new report page writes none.
    EXPECT_EQ(Attrs(*dialog).substr(0, font.size()), font);
}

constexpr const char* kDialogFontAttrs =
    " Font.Charset=\"1\" Font.Color=\"0\" Font.Height=\"-11\" Font.Name=\"Tahoma\" Font.Style=\"0\"";

TEST_F(ReportPageTest, DialogPageWritesGeometryWithDerivedClientExtentInTableOrder) {
    auto* dialog = &report.Add<TfrxDialogPage>();
    dialog->SetBounds(10, 20, 400, 300);
    // Geometry comes in table order, each client value right after its outer one: 400 - 16 = 384
    // and 300 - 16 - 23 = 261.
    EXPECT_EQ(Attrs(*dialog), std::string(kDialogFontAttrs) +
                                  " Height=\"300\" ClientHeight=\"261\" Left=\"10\" Top=\"20\" Width=\"400\""
                                  " ClientWidth=\"384\"");

    dialog->BorderStyle = TFormBorderStyle::bsDialog;
    dialog->Caption = "Ask";
    dialog->Color = 0xFFFFFF;
    dialog->Position = TPosition::poDesigned;
    dialog->WindowState = TWindowState::wsMaximized;
    dialog->OnShow = "DialogPage1OnShow";
    // Set values fit into that same order, and OnShow comes last.
    EXPECT_EQ(Attrs(*dialog), std::string(kDialogFontAttrs) +
                                  " BorderStyle=\"bsDialog\" Caption=\"Ask\" Color=\"16777215\" Height=\"300\""
                                  " ClientHeight=\"261\" Left=\"10\" Position=\"poDesigned\" Top=\"20\""
                                  " Width=\"400\" ClientWidth=\"384\" WindowState=\"wsMaximized\""
                                  " OnShow=\"DialogPage1OnShow\"");
}

// The client extent is that of a window sized to whole pixels (halves to even),
// less a sizeable frame of 8 and a caption of 23.
TEST_F(ReportPageTest, DialogClientExtentFollowsTheRoundedOuterSize) {
    struct Case {
        double width, height, clientWidth, clientHeight;
    };
    // 400.6 rounds to 401, giving 385; 100.5 rounds to even 100, giving 84; 61.5 rounds to 62,
    // giving 62 - 39 = 23; 10 by 20 is smaller than the frame and gives 0.
    const Case cases[] = {
        {400, 300, 384, 261},
        {400.6, 300.4, 385, 261},
        {100.5, 61.5, 84, 23},
        {10, 20, 0, 0},
    };
    auto* dialog = &report.Add<TfrxDialogPage>();
    for (const Case& c : cases) {
        dialog->SetWidth(c.width);
        dialog->SetHeight(c.height);
        EXPECT_EQ(dialog->ClientWidth(), c.clientWidth) << c.width;
        EXPECT_EQ(dialog->ClientHeight(), c.clientHeight) << c.height;
    }
    // A client value is rounded halves to even and the frame added back: 384.5 becomes 384, plus
    // 16 is 400; 261.5 becomes 262, plus 39 is 301.
    dialog->SetClientWidth(384.5);
    dialog->SetClientHeight(261.5);
    EXPECT_EQ(dialog->Width(), 400);
    EXPECT_EQ(dialog->Height(), 301);
    EXPECT_EQ(dialog->ClientWidth(), 384);
    EXPECT_EQ(dialog->ClientHeight(), 262);
}

TEST_F(ReportPageTest, DataSetNameLooksTheDataSetUpAndKeepsTheNameWithoutMatch) {
    auto* ds = &page->Add<TfrxPageTestDataSet>();
    ds->SetName("Query1");
    ds->SetUserName("Customers");

    // The match is on the user name and ignores case; the stored name takes the data set's own
    // spelling, while DataSet is written by component name.
    page->SetDataSetName("customers");
    EXPECT_EQ(page->DataSet(), ds);
    EXPECT_EQ(page->DataSetName(), "Customers");
    const std::string attrs = Attrs(*page);
    EXPECT_NE(attrs.find(" DataSet=\"Query1\" DataSetName=\"Customers\" "), std::string::npos) << attrs;

    // When no data set matches, an existing link stays.
    page->SetDataSetName("Missing");  // nothing matches: the data set stays
    EXPECT_EQ(page->DataSet(), ds);
    page->SetDataSet(nullptr);
    // With no data set linked, the unmatched name is kept as given.
    page->SetDataSetName("Missing");
    EXPECT_EQ(page->DataSet(), nullptr);
    EXPECT_EQ(page->DataSetName(), "Missing");
}

TEST_F(ReportPageTest, PageKnowsItsSubreportUntilEitherGoes) {
    auto* second = &report.Add<TfrxReportPage>();
    second->CreateUniqueName();
    auto* sub = &page->Add<TfrxSubreport>();
    sub->SetSubPage(second);
    EXPECT_EQ(second->Subreport(), sub);

    // Destroying the sub-report clears the page's link to it.
    sub->Parent()->DestroyChild(*sub);
    EXPECT_EQ(second->Subreport(), nullptr);

    auto* again = &page->Add<TfrxSubreport>();
    again->SetSubPage(second);
    // Destroying the page likewise clears the sub-report's SubPage.
    second->Parent()->DestroyChild(*second);
    EXPECT_EQ(again->SubPage(), nullptr);
}

}  // namespace
}  // namespace frx
