/*
 * Checks the published property tables and the XML attributes written for picture, line, shape,
 * sub-report, rich, chart, bar-code, check-box, OLE and cross views. Fixture tests add each view
 * to a page of their own report through New, which also gives it a unique name, and Attrs
 * serializes that one object to its attribute string through the report's serializer. Expected
 * strings are compared whole, so attribute order and which defaults are left out are checked as
 * much as the values. Binary properties are built byte by byte and compared as the hex text that
 * frxStreamToHex gives.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "fr3model/BarCodeView.h"
#include "fr3model/ChartView.h"
#include "fr3model/CheckBoxView.h"
#include "fr3model/CrossView.h"
#include "fr3model/DataBand.h"
#include "fr3model/LineView.h"
#include "fr3model/OLEView.h"
#include "fr3model/PictureView.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3model/RichView.h"
#include "fr3model/ShapeView.h"
#include "fr3model/Subreport.h"
#include "fr3xml/Serializer.h"
#include "platform/PropertyWriter.h"
#include "support/ImageFiles.h"
#include "support/PublishedNames.h"

namespace frx {
namespace {

using namespace std::string_literals;

using test::Le32;

// Bounds of a new view, all zero; cases append to it what their own class writes after the bounds.
constexpr const char* kOrigin = " Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\"";

struct OtherViewsTest : ::testing::Test {
    // A new serializer on each call, giving only the attributes of obj, each with a leading space.
    std::string Attrs(const TfrxPersistent& obj) const { return TfrxXMLSerializer(&report).ObjToXML(obj); }

    template <class T>
    T* New() {
        auto* v = &page->template Add<T>();
        v->CreateUniqueName();
        return v;
    }

    TfrxReport report;
    TfrxReportPage* page = &report.Add<TfrxReportPage>();
};

TEST(OtherViewTables, PropertiesArePublishedInWritingOrder) {
    // Rows every view class publishes before its own, in writing order, each name followed by a
    // space as PublishedNames returns them.
    const std::string view =
        "Name Tag Description Align Printable ShiftMode Left Top Width Height GroupIndex Restrictions Visible "
        "OnAfterData OnAfterPrint OnBeforePrint OnMouseEnter OnMouseLeave OnMouseDown OnMouseMove OnMouseUp "
        "OnPreviewClick OnPreviewDblClick Hyperlink Hint ShowHint Visibility ";
    // Data binding rows, spliced into several own lists at the point where each class writes them.
    const std::string data = "DataField DataSet DataSetName ";
    const struct {
        const ClassInfo& info;
        std::string own;
    } cases[] = {
        {TfrxPictureView::StaticClassInfo(),
         "Cursor AutoSize Center " + data +
             "Frame FillType Fill FileLink ImageIndex KeepAspectRatio Picture Stretched TagStr URL HightQuality "
             "Transparent TransparentColor "},
        {TfrxLineView::StaticClassInfo(),
         "StretchMode Color TagStr ArrowEnd ArrowLength ArrowSolid ArrowStart ArrowWidth Frame Diagonal "},
        {TfrxShapeView::StaticClassInfo(), "Color Cursor Curve FillType Fill Frame Shape TagStr URL "},
        {TfrxSubreport::StaticClassInfo(), "Page PrintOnParent "},
        {TfrxRichView::StaticClassInfo(),
         "StretchMode AllowExpressions BrushStyle Color Cursor " + data +
             "ExpressionDelimiters FlowTo FillType Fill Frame GapX GapY TagStr URL Wysiwyg "},
        {TfrxChartView::StaticClassInfo(), "IgnoreNulls HighlightColor FillType Fill Cursor Frame TagStr URL "},
        {TfrxBarCodeView::StaticClassInfo(),
         "BarType BrushStyle CalcCheckSum FillType Fill Cursor " + data +
             "Expression Frame HAlign Rotation ShowText TagStr Text URL WideBarRatio Zoom Font "},
        {TfrxCheckBoxView::StaticClassInfo(),
         "BrushStyle CheckColor Checked CheckStyle Color Cursor " + data + "Expression Frame TagStr UncheckStyle URL "},
        {TfrxOLEView::StaticClassInfo(),
         "BrushStyle Color Cursor " + data + "FillType Fill Frame SizeMode Stretched TagStr URL "},
        {TfrxDBCrossView::StaticClassInfo(),
         "AddHeight AddWidth AllowDuplicates AutoSize Border CellLevels ColumnLevels DefHeight DownThenAcross GapX "
         "GapY JoinEqualCells KeepTogether KeepRowsTogether MaxWidth MinWidth NextCross NextCrossGap PlainCells "
         "RepeatHeaders RowLevels ShowColumnHeader ShowColumnTotal ShowCorner ShowRowHeader ShowRowTotal ShowTitle "
         "SuppressNullRecords OnCalcHeight OnCalcWidth OnPrintCell OnPrintColumnHeader OnPrintRowHeader "
         "CellFields ColumnFields DataSet DataSetName RowFields "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.info.Name()));
        // Each class must publish exactly the shared view rows followed by its own, with nothing
        // left out or reordered.
        EXPECT_EQ(test::PublishedNames(c.info), view + c.own);
    }
    // The series item is no view, so its list is checked whole without the shared prefix.
    EXPECT_EQ(test::PublishedNames(TfrxSeriesItem::StaticClassInfo()),
              "InheritedName DataType DataBand DataSet DataSetName SortOrder TopN TopNCaption XType Source1 Source2 "
              "Source3 Source4 Source5 Source6 Values1 Values2 Values3 Values4 Values5 Values6 XSource YSource "
              "XValues YValues ");
}

TEST_F(OtherViewsTest, RepresentativeObjectsWriteTheirTables) {
    const struct {
        const char* what;
        // Makes and sets up the view through the fixture, so it belongs to the fixture's page and
        // report.
        std::function<TfrxView*(OtherViewsTest&)> make;
        std::string attrs;
    } cases[] = {
        {"new line: black differs from the default none", [](auto& t) { return t.template New<TfrxLineView>(); },
         kOrigin + " Color=\"0\""s},
        {"line with a side and an arrow",
         [](auto& t) {
             auto* v = t.template New<TfrxLineView>();
             // Top 10, width 100, height 0: a horizontal line, written with its own bounds instead
             // of kOrigin.
             v->SetBounds(0, 10, 100, 0);
             // The single top side shows up as Frame.Typ 4 in the expected text.
             v->Frame().Typ = ftTop;
             v->ArrowEnd = true;
             v->StretchMode = TfrxStretchMode::smMaxHeight;
             return v;
         },
         " Left=\"0\" Top=\"10\" Width=\"100\" Height=\"0\" StretchMode=\"smMaxHeight\" Color=\"0\""
         " ArrowEnd=\"True\" Frame.Typ=\"4\""},
        {"rounded shape, colour written through the fill",
         [](auto& t) {
             auto* v = t.template New<TfrxShapeView>();
             v->Shape = TfrxShapeKind::skRoundRectangle;
             v->Curve = 2;
             // A colour set on the fill holder is written as Fill.BackColor, not as a Color
             // attribute.
             v->FillHolder().SetColor(255);
             return v;
         },
         kOrigin + " Curve=\"2\" Fill.BackColor=\"255\" Shape=\"skRoundRectangle\""s},
        {"barcode with its own font", [](auto& t) { return t.template New<TfrxBarCodeView>(); },
         kOrigin + " BarType=\"bcCode39\" Rotation=\"0\" Text=\"12345678\" WideBarRatio=\"2\" Zoom=\"1\""
                   " Font.Charset=\"1\" Font.Color=\"0\" Font.Height=\"-12\" Font.Name=\"Arial\" Font.Style=\"0\""s},
        {"check box of 5 mm", [](auto& t) { return t.template New<TfrxCheckBoxView>(); },
         " Left=\"0\" Top=\"0\" Width=\"18.89765\" Height=\"18.89765\" CheckColor=\"0\" CheckStyle=\"csCross\""},
        {"OLE view without an object", [](auto& t) { return t.template New<TfrxOLEView>(); }, kOrigin},
        {"rich view: gaps always, RTF even when empty", [](auto& t) { return t.template New<TfrxRichView>(); },
         kOrigin + " GapX=\"2\" GapY=\"1\" PropData=\"0852696368456469740A00000000\""s},
        {"rich view with text and its own delimiters",
         [](auto& t) {
             auto* v = t.template New<TfrxRichView>();
             v->ExpressionDelimiters = "<,>";
             v->RichText = "{\\rtf1 x}";
             v->SetDataSetName("Orders");
             v->DataField = "Name";
             return v;
         },
         kOrigin + " DataField=\"Name\" DataSetName=\"Orders\" ExpressionDelimiters=\"&#60;,&#62;\" GapX=\"2\""
                   " GapY=\"1\" PropData=\"0852696368456469740A090000007B5C7274663120787D\""s},
    };
    // Each case adds a fresh view to the same page, and c.what names the case that fails.
    for (const auto& c : cases) EXPECT_EQ(Attrs(*c.make(*this)), c.attrs) << c.what;
}

TEST_F(OtherViewsTest, ColorAndBrushStyleRowsActOnTheBrushFillOnly) {
    auto* check = New<TfrxCheckBoxView>();
    const ClassInfo& info = check->GetClassInfo();
    const PropInfo& color = *info.FindProp("Color");
    const PropInfo& brushStyle = *info.FindProp("BrushStyle");
    // Both rows take values through the generic table setter and give them back through the
    // getter.
    color.Set(*check, PropValue(std::int64_t{255}));
    brushStyle.Set(*check, PropValue(static_cast<std::int64_t>(TBrushStyle::bsCross)));
    EXPECT_EQ(color.Get(*check).AsInt(), 255);
    EXPECT_EQ(brushStyle.Get(*check).AsInt(), static_cast<std::int64_t>(TBrushStyle::bsCross));
    // Written through the fill, never under their own names.
    EXPECT_EQ(Attrs(*check), " Left=\"0\" Top=\"0\" Width=\"18.89765\" Height=\"18.89765\" CheckColor=\"0\""
                             " CheckStyle=\"csCross\"");

    // Switched to a glass fill, the rich view has no brush fill for these rows to act on.
    auto* rich = New<TfrxRichView>();
    rich->SetFillType(TfrxFillType::ftGlass);
    // The style set here is dropped: BrushStyle then reads bsClear and Color reads 0x1FFFFFFF.
    brushStyle.Set(*rich, PropValue(static_cast<std::int64_t>(TBrushStyle::bsCross)));
    EXPECT_EQ(rich->GetClassInfo().FindProp("BrushStyle")->Get(*rich).AsInt(),
              static_cast<std::int64_t>(TBrushStyle::bsClear));
    EXPECT_EQ(rich->GetClassInfo().FindProp("Color")->Get(*rich).AsInt(), 0x1FFFFFFF);
}

TEST_F(OtherViewsTest, SubreportIsFramedOnSilverAndWritesItsPageByName) {
    auto* sub = New<TfrxSubreport>();
    // New sub-report defaults: frame type 15, fill colour 12632256 and a Tahoma font, none of
    // which is written.
    EXPECT_EQ(sub->Frame().Typ, 15);
    EXPECT_EQ(sub->FillHolder().Color(), 12632256);
    EXPECT_EQ(sub->Font().Name(), "Tahoma");
    // Neither frame nor fill is published by a sub-report.
    EXPECT_EQ(Attrs(*sub), kOrigin);

    auto* printed = &report.Add<TfrxReportPage>();
    printed->SetName("Page2");
    // SetSubPage links both ways: the sub-report writes Page by the page's name, and the page
    // reports its sub-report.
    sub->SetSubPage(printed);
    sub->PrintOnParent = true;
    EXPECT_EQ(Attrs(*sub), kOrigin + " Page=\"Page2\" PrintOnParent=\"True\""s);
    EXPECT_EQ(printed->Subreport(), sub);
}

TEST_F(OtherViewsTest, SecondSubreportOfAPageTakesItOver) {
    auto* printed = &report.Add<TfrxReportPage>();
    auto* first = New<TfrxSubreport>();
    auto* second = New<TfrxSubreport>();
    first->SetSubPage(printed);
    // Linking a second sub-report to the page clears the first one's SubPage, so the page keeps
    // one sub-report.
    second->SetSubPage(printed);
    EXPECT_EQ(printed->Subreport(), second);
    EXPECT_EQ(first->SubPage(), nullptr);
}

TEST_F(OtherViewsTest, OleObjectIsWrittenInTheContainersFormatOnlyWhenHeld) {
    auto* ole = New<TfrxOLEView>();
    ole->SetBounds(0, 0, 96, 48);
    ole->SetStretched(false);
    // No object is held yet, so there is no extent to report.
    EXPECT_FALSE(ole->OleContainer().ObjectExtent().has_value());

    // Holding an object is what makes PropData appear; the block length 0E 00 00 00 is the 14
    // bytes the comment below counts, written low byte first.
    ole->OleContainer().SetObject(TOleContainer::kAspectContent, "ST");
    // 14 bytes: "BDOC", aspect 1, size 2, the storage.
    EXPECT_EQ(Attrs(*ole), " Left=\"0\" Top=\"0\" Width=\"96\" Height=\"48\""
                           " PropData=\"034F4C450A0E000000" "42444F43" "01000000" "02000000" "5354\"");

    // While stretched, the extent stays empty even though an object is held.
    ole->SetStretched(true);
    EXPECT_FALSE(ole->OleContainer().ObjectExtent().has_value());
    ole->SetStretched(false);  // the object takes the view's size: 1 inch by half an inch
    ASSERT_TRUE(ole->OleContainer().ObjectExtent().has_value());
    // 96 pixels wide gives 2540 and 48 pixels gives 1270, at 2540 per inch.
    EXPECT_EQ(ole->OleContainer().ObjectExtent()->Width, 2540);
    EXPECT_EQ(ole->OleContainer().ObjectExtent()->Height, 1270);

    // Clearing the object drops PropData again, leaving only the bounds.
    ole->OleContainer().Clear();
    EXPECT_EQ(Attrs(*ole), " Left=\"0\" Top=\"0\" Width=\"96\" Height=\"48\"");
}

// The chart of a new chart view: white, no outer bevel, no frame, no rotation.
const std::string kNewChartStream =
    "TPF0\x06TChart\x05" "Chart"
    "\x0A" "BevelOuter\x07\x06" "bvNone"
    "\x05" "Color\x07\x07" "clWhite"
    "\x0D" "Frame.Visible\x08"
    "\x16View3DOptions.Rotation\x02\x00"
    "\x00"  // no more properties
    "\x00"s;  // no series

TEST_F(OtherViewsTest, NewChartViewWritesChartElevationAndEmptySeriesData) {
    auto* chart = New<TfrxChartView>();
    // The chart stream alone must match byte for byte before it is checked inside PropData.
    EXPECT_EQ(SaveChartToStream(chart->Chart()), kNewChartStream);
    // The chart stream is embedded after its length-prefixed name and its size as four bytes, low
    // byte first, from Le32.
    const std::string propData = "\x05" "Chart\x0A" + Le32(kNewChartStream.size()) + kNewChartStream +
                                 "\x0E" "ChartElevation\x03\x59\x01"  // 345
                                 "\x0ASeriesData\x01\x00"s;
    // HighlightColor 0 is written for a new chart view with no other change.
    EXPECT_EQ(Attrs(*chart), kOrigin + " HighlightColor=\"0\" PropData=\""s + frxStreamToHex(propData) + "\"");
}

TEST_F(OtherViewsTest, ChartSetUpAsAPieWritesItsSeriesAndSeriesData) {
    // The band needs a name because the series item writes its DataBand by name.
    auto* band = &page->Add<TfrxMasterData>();
    band->SetName("MasterData1");
    auto* chart = New<TfrxChartView>();
    TChart& c = chart->Chart();
    // Each setting changed here must show up in the stream; BevelOuter, Color and Frame.Visible
    // still appear with the values a new chart has.
    c.LeftWallClear = c.BottomWallClear = c.BackWallClear = true;
    c.View3D = false;
    c.LegendVisible = false;
    c.AxisVisible = false;
    c.View3DWalls = false;
    c.Elevation = 315;
    c.Rotation = 360;
    c.Orthogonal = false;
    c.Series.push_back({TChartSeriesClass::Pie, true, true, 2});
    TfrxSeriesItem& item = chart->SeriesData().Add();
    item.DataType = TfrxSeriesDataType::dtBandData;
    item.SetDataBand(band);
    item.Source1 = "[Orders.Name]";
    item.Source2 = "Memo2";
    item.TopN = 5;
    item.TopNCaption = "Others";

    // The expected properties come in alphabetical order; Elevation 315 and Rotation 360 appear as
    // the byte pairs 3B 01 and 68 01, low byte first.
    const std::string stream =
        "TPF0\x06TChart\x05" "Chart"
        "\x0B" "AxisVisible\x08"
        "\x14" "BackWall.Brush.Style\x07\x07" "bsClear"
        "\x0A" "BevelOuter\x07\x06" "bvNone"
        "\x16" "BottomWall.Brush.Style\x07\x07" "bsClear"
        "\x05" "Color\x07\x07" "clWhite"
        "\x0D" "Frame.Visible\x08"
        "\x14LeftWall.Brush.Style\x07\x07" "bsClear"
        "\x0ELegend.Visible\x08"
        "\x06View3D\x08"
        "\x17View3DOptions.Elevation\x03\x3B\x01"
        "\x18View3DOptions.Orthogonal\x08"
        "\x16View3DOptions.Rotation\x03\x68\x01"
        "\x0BView3DWalls\x08"
        "\x00"
        "\x0ATPieSeries\x00"
        "\x0E" "ColorEachPoint\x09"
        "\x0BMarks.Style\x07\x08smsLabel"
        "\x0DMarks.Visible\x09"
        "\x00\x00"
        "\x00"s;
    const std::string itemText =
        " DataType=\"dtBandData\" DataBand=\"MasterData1\" SortOrder=\"soNone\" TopN=\"5\" TopNCaption=\"Others\""
        " XType=\"xtText\" Source1=\"[Orders.Name]\" Source2=\"Memo2\"";
    // ChartElevation repeats the chart's 315; the item's attribute text follows a single length
    // byte, which holds only while itemText stays under 256 characters.
    const std::string propData = "\x05" "Chart\x0A" + Le32(stream.size()) + stream +
                                 "\x0E" "ChartElevation\x03\x3B\x01"
                                 "\x0ASeriesData\x01\x01\x06" + std::string(1, static_cast<char>(itemText.size())) +
                                 itemText + "\x00\x00"s;
    // Comparing as hex makes a mismatch readable in the failure message.
    EXPECT_EQ(frxStreamToHex(SaveChartToStream(c)), frxStreamToHex(stream));
    EXPECT_EQ(Attrs(*chart), kOrigin + " HighlightColor=\"0\" PropData=\""s + frxStreamToHex(propData) + "\"");
}

}  // namespace
}  // namespace frx
