/*
 * Converts small FR2 streams holding add-in records (bar codes, charts, check boxes, OLE objects,
 * rich text, shapes and rounded rectangles) through the RecordReaderTest fixture. The tests check
 * the FR3 objects made, the notes and errors logged, and the attributes written. Each body builder
 * returns a lambda that writes the add-in's own fields after the common view record, and
 * WriteAddIn frames it as one record. Many tests leave the next-record position at 0 and add the
 * After memo, which then reads correctly only if the add-in reader consumed exactly its bytes.
 * Case tables are looped with SCOPED_TRACE naming the failing row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fr3model/BarCodeView.h"
#include "fr3model/ChartView.h"
#include "fr3model/CheckBoxView.h"
#include "fr3model/DataBand.h"
#include "fr3model/Memo.h"
#include "fr3model/OLEView.h"
#include "fr3model/RichView.h"
#include "fr3model/ShapeView.h"
#include "platform/PropertyWriter.h"
#include "support/Fr2Records.h"
#include "support/RecordReaderTest.h"

namespace frx {
namespace {

using namespace std::string_literals;
using test::Fr2Builder;
using test::ViewRecordFields;
using Body = std::function<void(Fr2Builder&)>;

// Every view is 100 by 20 at x 10, which is why each expected attribute list begins Left="10"
// Width="100" Height="20". Only the name, memo lines and y vary.
ViewRecordFields View(std::string name, std::vector<std::string> memo = {}, std::int32_t y = 0) {
    ViewRecordFields v;
    v.Name = std::move(name);
    v.X = 10;
    v.Y = y;
    v.Width = 100;
    v.Height = 20;
    v.Memo = std::move(memo);
    return v;
}

// With `seekNext` false the next-record position stays 0, so the record loop
// goes on where the reader stopped: the reader must consume exactly its record.
void WriteAddIn(Fr2Builder& b, std::string_view className, const ViewRecordFields& v, const Body& body,
                bool seekNext = true) {
    // nextAt marks where the record's next-record position lies, so EndObjectRecord can fill it in
    // once the body has been written.
    const std::size_t nextAt = test::BeginAddInRecord(b, className, 0);
    test::WriteViewRecord(b, v);
    body(b);
    if (seekNext) test::EndObjectRecord(b, nextAt);
}

// A memo named "After" with the text "after": read correctly only when the
// record before it was consumed exactly.
void WriteMemo(Fr2Builder& b, const ViewRecordFields& v = View("After", {"after"}, 300)) {
    test::WriteMemoRecord(b, v);
}

class AddInViewsTest : public test::RecordReaderTest {
protected:
    std::vector<const RecordLogEntry*> Errors() const {
        std::vector<const RecordLogEntry*> out;
        // Only entries whose outcome is Error are picked, so skipped records and notes do not
        // count.
        for (const RecordLogEntry& e : log.Entries)
            if (e.Result == RecordLogEntry::Outcome::Error) out.push_back(&e);
        return out;
    }

    void ExpectNoErrors() const {
        // Every error is reported with its offset and text, so one run lists all of them rather
        // than stopping at the first.
        for (const RecordLogEntry* e : Errors()) ADD_FAILURE() << "record at " << e->Offset << ": " << e->Error;
    }

    // The memo written by WriteMemo was read from the right position.
    void ExpectAfterMemoRead() const {
        ExpectNoErrors();
        const auto objects = Objects();
        ASSERT_FALSE(objects.empty());
        // frxCast yields nullptr when the last object is not a memo, and the assert catches that.
        auto* after = frxCast<TfrxMemoView>(objects.back());
        ASSERT_NE(after, nullptr);
        // The memo's single line is stored with CR LF after it.
        EXPECT_EQ(after->Text(), "after\r\n");
    }
};

// ---- bar codes ----

// FR2 record TfrBarCodeRec.
struct BarCodeRec {
    // The defaults give modul 2, ratio 2 and no rotation. Each test changes only the fields it
    // checks.
    bool CheckSum = false;
    bool ShowText = true;
    std::uint8_t BarType = 3;
    std::int32_t Modul = 2;
    double Ratio = 2;
    double Angle = 0;
};

Body BarCode(const BarCodeRec& r) {
    return [r](Fr2Builder& b) {
        // The fields are written in record order. The third byte is always 1 in this builder, and
        // no test varies it.
        b.Byte(r.CheckSum).Byte(r.ShowText).Byte(1).Byte(r.BarType).Int(r.Modul).Double(r.Ratio).Double(r.Angle);
    };
}

TEST_F(AddInViewsTest, BarCodeTakesAnExpressionInBracketsAndPlainTextAsText) {
    struct Case {
        std::vector<std::string> Memo;
        std::string Expression, Text;
    };
    // Only the first memo line matters. Bracketed, it becomes the expression and the text falls
    // back to 12345678. Plain, it becomes the text. With no lines, the text is 12345678.
    const Case cases[] = {
        {{"[Orders.\"Code\"]", "ignored"}, "[Orders.\"Code\"]", "12345678"},
        {{"4006381333931"}, "", "4006381333931"},
        {{" [x]"}, "", " [x]"},  // only a bracket in front makes an expression
        {{}, "", "12345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Memo.empty() ? "no lines" : c.Memo[0]);
        Fr2Builder b = test::ReportStream(25);
        BarCodeRec r;
        // CheckSum and ShowText are flipped from their defaults, so the test sees them copied
        // rather than defaulted.
        r.CheckSum = true;
        r.ShowText = false;
        WriteAddIn(b, "TfrBarCodeView", View("Bar", c.Memo), BarCode(r));
        Convert(b);
        const auto& bar = Find<TfrxBarCodeView>("Bar");
        EXPECT_EQ(bar.Expression, c.Expression);
        EXPECT_EQ(bar.Text, c.Text);
        EXPECT_TRUE(bar.CalcCheckSum);
        EXPECT_FALSE(bar.ShowText);
    }
}

TEST_F(AddInViewsTest, BarCodeZoomIsHalvedForModulOneAndAngleRoundsTiesToEven) {
    struct Case {
        std::int32_t Modul;
        double Ratio, Zoom;
        double Angle;
        int Rotation;
    };
    // Zoom is the ratio, halved when modul is 1: ratio 3 gives 1.5, and ratio 1 gives 0.5. The
    // angle rounds half to even: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2, and -270.5 gives -270.
    const Case cases[] = {
        {1, 3.0, 1.5, 90.4, 90}, {2, 3.0, 3.0, 89.6, 90}, {0, 2.5, 2.5, 0.5, 0},
        {1, 1.0, 0.5, 1.5, 2},   {3, 1.0, 1.0, 2.5, 2},   {2, 1.0, 1.0, -270.5, -270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "modul " << c.Modul << " angle " << c.Angle);
        Fr2Builder b = test::ReportStream(24);
        BarCodeRec r;
        r.Modul = c.Modul;
        r.Ratio = c.Ratio;
        r.Angle = c.Angle;
        // seekNext is false, so the After memo reads correctly only if the reader consumed exactly
        // the bar code fields.
        WriteAddIn(b, "TfrBarCodeView", View("Bar"), BarCode(r), false);
        WriteMemo(b);
        Convert(b);
        EXPECT_DOUBLE_EQ(Find<TfrxBarCodeView>("Bar").Zoom, c.Zoom);
        EXPECT_EQ(Find<TfrxBarCodeView>("Bar").Rotation, c.Rotation);
        ExpectAfterMemoRead();
    }
}

TEST_F(AddInViewsTest, BarCodeAngleThatIsNoIntegerKeepsRotationZero) {
    // NaN and ±1e300 give no int rotation. Rotation stays 0 and a note is logged.
    for (double angle : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300}) {
        SCOPED_TRACE(angle);
        Fr2Builder b = test::ReportStream(25);
        BarCodeRec r;
        r.Angle = angle;
        WriteAddIn(b, "TfrBarCodeView", View("Bar"), BarCode(r));
        Convert(b);
        EXPECT_EQ(Find<TfrxBarCodeView>("Bar").Rotation, 0);
        EXPECT_TRUE(HasNote(EntryOf("TfrBarCodeView"), "no usable rotation"));
    }
}

TEST_F(AddInViewsTest, BarTypeIsTranslatedByName) {
    using T = TfrxBarcodeType;
    struct Case {
        std::uint8_t Fr2Type;
        TfrxBarcodeType Type;
        bool Noted;
    };
    // FR3's list has extra entries, so FR2 numbers from 5 on land on different FR3 names. These
    // rows expect a note for each of them and for types past FR2's list, which fall back to
    // bcCode39.
    const Case cases[] = {
        {0, T::bcCode_2_5_interleaved, false},
        {4, T::bcCode39Extended, false},
        {5, T::bcCode128A, true},  // FR3 has bcCode128 before it
        {7, T::bcCode128C, true},
        {8, T::bcCode93, true},
        {19, T::bcCodeUPC_Supp5, true},
        {20, T::bcCodeEAN128A, true},  // and bcCodeEAN128 before this one
        {22, T::bcCodeEAN128C, true},
        {23, T::bcCode39, true},  // past FR2's list: the FR3 default
        {255, T::bcCode39, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Fr2Type));
        Fr2Builder b = test::ReportStream(25);
        BarCodeRec r;
        r.BarType = c.Fr2Type;
        WriteAddIn(b, "TfrBarCodeView", View("Bar"), BarCode(r));
        Convert(b);
        EXPECT_EQ(Find<TfrxBarCodeView>("Bar").BarType, c.Type);
        EXPECT_EQ(EntryOf("TfrBarCodeView").Notes.size(), c.Noted ? 1u : 0u);
    }
    // After the loop, EntryOf refers to the last row, type 255, and checks its note text.
    EXPECT_TRUE(HasNote(EntryOf("TfrBarCodeView"), "bar type 255 is no FR2 bar code type"));
}

TEST_F(AddInViewsTest, WritesARepresentativeBarCode) {
    Fr2Builder b = test::ReportStream(25);
    ViewRecordFields v = View("Bar", {"[Code]"}, 40);
    v.FrameTyp = 15;
    BarCodeRec r;
    r.BarType = 21;  // bcCodeEAN128B
    r.Modul = 1;
    r.Ratio = 3;
    r.Angle = 90;
    r.CheckSum = true;
    // The class name is written in lower case, and the record is still read as a bar code view.
    WriteAddIn(b, "tfrbarcodeview", v, BarCode(r));
    Convert(b);
    // Modul 1 halves ratio 3 into Zoom 1.5. The bracketed memo line becomes Expression, while Text
    // takes 12345678.
    EXPECT_EQ(Attrs(Find<TfrxBarCodeView>("Bar")),
              " Left=\"10\" Top=\"40\" Width=\"100\" Height=\"20\" BarType=\"bcCodeEAN128B\" CalcCheckSum=\"True\""
              " Expression=\"[Code]\" Frame.Typ=\"15\" Rotation=\"90\" Text=\"12345678\" WideBarRatio=\"2\""
              " Zoom=\"1.5\" Font.Charset=\"1\" Font.Color=\"0\" Font.Height=\"-12\" Font.Name=\"Arial\""
              " Font.Style=\"0\"");
}

// ---- charts ----

// FR2 record TChartOptions and the names after it.
struct ChartFields {
    std::uint8_t ChartType = 0;
    bool Dim3D = true, ShowLegend = true, ShowAxis = true, ShowMarks = false, Colored = false;
    std::uint8_t MarksStyle = 0;
    std::int32_t Top10Num = 0;
    std::string LegendObj, ValueObj, Top10Label;
};

Body Chart(const ChartFields& f) {
    return [f](Fr2Builder& b) {
        b.Byte(0).Byte(f.ChartType).Byte(f.Dim3D).Byte(1).Byte(f.ShowLegend).Byte(f.ShowAxis).Byte(f.ShowMarks);
        // The 36 filler bytes are passed over by the reader. No check depends on their value.
        b.Byte(f.Colored).Byte(f.MarksStyle).Int(f.Top10Num).Bytes(std::string(36, '\x7F'));
        b.CountedString(f.LegendObj).CountedString(f.ValueObj).CountedString(f.Top10Label);
    };
}

TEST_F(AddInViewsTest, PieChartsTurnWallsAndOrthogonalViewOffOtherChartsKeepThem) {
    for (std::uint8_t type = 0; type <= 5; ++type) {
        // Every stream version once: the names are counted strings in all of them.
        const int version = 21 + type % 5;
        SCOPED_TRACE(testing::Message() << "type " << int{type} << " version " << version);
        Fr2Builder b = test::ReportStream(version);
        ChartFields f;
        f.ChartType = type;
        f.Dim3D = false;
        f.ShowAxis = false;
        f.ShowMarks = true;
        // Odd types get colored points, so both values of ColorEachPoint are tested.
        f.Colored = type % 2 == 1;
        f.MarksStyle = 2;
        f.Top10Num = 5;
        f.LegendObj = "Labels";
        f.ValueObj = "Values";
        f.Top10Label = "Others";
        WriteAddIn(b, "TfrChartView", View("Chart1"), Chart(f), false);
        WriteMemo(b);
        Convert(b);
        ExpectAfterMemoRead();

        const auto& view = Find<TfrxChartView>("Chart1");
        const TChart& chart = view.Chart();
        // Type 5 is the pie, the only type here that turns walls and the orthogonal view off.
        const bool pie = type == 5;
        EXPECT_EQ(chart.View3DWalls, !pie);
        EXPECT_EQ(chart.Orthogonal, !pie);
        EXPECT_FALSE(chart.FrameVisible);
        EXPECT_TRUE(chart.LeftWallClear && chart.BottomWallClear && chart.BackWallClear);
        EXPECT_FALSE(chart.View3D);
        EXPECT_TRUE(chart.LegendVisible);
        EXPECT_FALSE(chart.AxisVisible);
        // Elevation 315 and rotation 360 are expected whatever the FR2 options say.
        EXPECT_EQ(chart.Elevation, 315);
        EXPECT_EQ(chart.Rotation, 360);
        ASSERT_EQ(chart.Series.size(), 1u);
        // FR2 chart types 0 to 5 map onto TChartSeriesClass by number.
        EXPECT_EQ(chart.Series[0].Class, static_cast<TChartSeriesClass>(type));
        EXPECT_EQ(chart.Series[0].ColorEachPoint, f.Colored);
        EXPECT_TRUE(chart.Series[0].MarksVisible);
        EXPECT_EQ(chart.Series[0].MarksStyle, 2);

        // No memo of those names: the FR2 names stay.
        ASSERT_EQ(view.SeriesData().Count(), 1u);
        const TfrxSeriesItem& item = view.SeriesData()[0];
        EXPECT_EQ(item.DataType, TfrxSeriesDataType::dtBandData);
        // With no band to bind to, the item keeps the band-data type but has no band.
        EXPECT_EQ(item.DataBand(), nullptr);
        EXPECT_EQ(item.Source1, "Labels");
        EXPECT_EQ(item.Source2, "Values");
        EXPECT_EQ(item.TopN, 5);
        EXPECT_EQ(item.TopNCaption, "Others");
    }
}

TEST_F(AddInViewsTest, ChartTypeBeyondPieGetsALineSeries) {
    Fr2Builder b = test::ReportStream(25);
    ChartFields f;
    // A type past the pie gets a line series, and a note names the type.
    f.ChartType = 9;
    WriteAddIn(b, "TfrChartView", View("Chart1"), Chart(f));
    Convert(b);
    const TChart& chart = Find<TfrxChartView>("Chart1").Chart();
    ASSERT_EQ(chart.Series.size(), 1u);
    EXPECT_EQ(chart.Series[0].Class, TChartSeriesClass::Line);
    EXPECT_TRUE(chart.View3DWalls);
    EXPECT_TRUE(HasNote(EntryOf("TfrChartView"), "chart type 9"));
}

// The chart library refuses a chart naming a marks style it lacks.
TEST_F(AddInViewsTest, MarksStyleOutsideTheListKeepsTheDefault) {
    for (const std::uint8_t style : {std::uint8_t{9}, std::uint8_t{10}, std::uint8_t{200}}) {
        SCOPED_TRACE(int{style});
        Fr2Builder b = test::ReportStream(25);
        ChartFields f;
        f.MarksStyle = style;
        WriteAddIn(b, "TfrChartView", View("Chart1"), Chart(f));
        Convert(b);
        const TChart& chart = Find<TfrxChartView>("Chart1").Chart();
        ASSERT_EQ(chart.Series.size(), 1u);
        // Styles 0 to 9 are listed. Styles 10 and 200 fall back to 0 with a note.
        const bool listed = style < 10;
        EXPECT_EQ(chart.Series[0].MarksStyle, listed ? style : 0);
        EXPECT_EQ(HasNote(EntryOf("TfrChartView"), "marks style"), !listed);
    }
}

TEST_F(AddInViewsTest, ChartStoredAsAPictureIsPassedOverInOldStreams) {
    Fr2Builder b = test::ReportStream(23);
    const std::string picture = "\x01\x00\x00\x00 metafile bytes \xFF\x00"s;
    WriteAddIn(b, "TfrChartView", View("Chart1"), [&](Fr2Builder& out) {
        // The body is only a byte 1, the picture size and the picture bytes. The reader must skip
        // the picture by its size to reach the After memo.
        out.Byte(1).Int(static_cast<std::int32_t>(picture.size())).Bytes(picture);
    });
    WriteMemo(b);
    Convert(b);
    ExpectAfterMemoRead();

    const auto& view = Find<TfrxChartView>("Chart1");
    const TChart& chart = view.Chart();
    // All options zero: a line chart without 3-D, legend or axis.
    EXPECT_FALSE(chart.View3D);
    EXPECT_FALSE(chart.LegendVisible);
    EXPECT_FALSE(chart.AxisVisible);
    EXPECT_TRUE(chart.View3DWalls);
    ASSERT_EQ(chart.Series.size(), 1u);
    EXPECT_EQ(chart.Series[0].Class, TChartSeriesClass::Line);
    EXPECT_FALSE(chart.Series[0].MarksVisible);
    ASSERT_EQ(view.SeriesData().Count(), 1u);
    EXPECT_EQ(view.SeriesData()[0].Source1, "");
    EXPECT_EQ(view.SeriesData()[0].Source2, "");
}

TEST_F(AddInViewsTest, ChartPictureOfNegativeSizeIsARecordError) {
    Fr2Builder b = test::ReportStream(25);
    // A negative size fails the record. The record's next-record position still lets reading go on
    // to the After memo.
    WriteAddIn(b, "TfrChartView", View("Chart1"), [](Fr2Builder& out) { out.Byte(1).Int(-4); });
    WriteMemo(b);
    Convert(b);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0]->Error.find("negative size"), std::string::npos);
    EXPECT_EQ(Find<TfrxMemoView>("After").Text(), "after\r\n");
}

// A master data band at 100 to 140 holding the memos "Labels" and "Values".
void WriteBandWithMemos(Fr2Builder& b, std::uint16_t bandType, const std::string& labelName) {
    ViewRecordFields band = View("MasterData1", {}, 100);
    band.FrameTyp = bandType;
    band.Width = 700;
    band.Height = 40;
    // bandType goes into the view's FrameTyp field. The memos at y 110 lie inside the band's 100
    // to 140.
    const std::size_t nextAt = test::BeginObjectRecord(b, 2, 0);
    test::WriteViewRecord(b, band);
    // The band's own fields after the view are all empty or zero.
    b.CountedString("").Int(0).Int(0).Int(0).Int(0).CountedString("");
    test::EndObjectRecord(b, nextAt);
    WriteMemo(b, View(labelName, {"[Name]"}, 110));
    WriteMemo(b, View("Values", {"[Amount]", "second line"}, 110));
}

TEST_F(AddInViewsTest, ChartSeriesBindToTheDataBandOfTheirLabelMemo) {
    // The value source takes the text of the memo it names wherever that lies.
    struct Case {
        const char* What;
        std::string ValueObj;
        std::string Source2;
    };
    // Label_1 lies on the band, so Source1 takes its text and the series binds to the band. The
    // value source takes a named memo's text, with lines joined by CR LF. If no memo has that
    // name, the name itself is kept, even when it is the band's name.
    const Case cases[] = {
        {"value memo on the band", "Values", "[Amount]\r\nsecond line"},
        {"value memo outside every band", "Outside", "[Amount]"},
        {"value names the band, no memo", "MasterData1", "MasterData1"},
        {"no such value memo", "Missing", "Missing"},
        {"no value name", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Fr2Builder b = test::ReportStream(25);
        // Band type 5 makes the master data band that Find<TfrxMasterData> looks up below.
        WriteBandWithMemos(b, 5, "Label 1");  // FR2 allows a space; the memo is named "Label_1"
        WriteMemo(b, View("Outside", {"[Amount]"}, 600));
        ChartFields f;
        f.LegendObj = "Label 1";
        f.ValueObj = c.ValueObj;
        WriteAddIn(b, "TfrChartView", View("Chart1", {}, 400), Chart(f));
        Convert(b);
        ExpectNoErrors();

        const auto& band = Find<TfrxMasterData>("MasterData1");
        // These asserts check the layout the cases rely on: the label on the band, and Outside
        // directly on the page.
        ASSERT_EQ(Find<TfrxMemoView>("Label_1").Parent(), &band);
        ASSERT_EQ(Find<TfrxMemoView>("Outside").Parent(), report.Pages(0));
        const TfrxSeriesItem& item = Find<TfrxChartView>("Chart1").SeriesData()[0];
        EXPECT_EQ(item.DataBand(), &band);
        EXPECT_EQ(item.Source1, "[Name]");
        EXPECT_EQ(item.Source2, c.Source2);
    }
}

TEST_F(AddInViewsTest, ChartSeriesKeepTheirNamesUnlessTheLabelMemoIsOnADataBand) {
    struct Case {
        const char* What;
        std::uint16_t BandType;
        std::string LegendObj;
    };
    // A type-2 band is no data band, so even a label memo on it leaves the series unbound, with
    // both names kept.
    const Case cases[] = {
        {"label memo on a page header", 2, "Labels"},
        {"no such label memo", 5, "Missing"},
        {"label names the band, no memo", 5, "MasterData1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Fr2Builder b = test::ReportStream(25);
        WriteBandWithMemos(b, c.BandType, "Labels");
        ChartFields f;
        f.LegendObj = c.LegendObj;
        f.ValueObj = "Values";
        WriteAddIn(b, "TfrChartView", View("Chart1", {}, 400), Chart(f));
        Convert(b);
        const TfrxSeriesItem& item = Find<TfrxChartView>("Chart1").SeriesData()[0];
        EXPECT_EQ(item.DataBand(), nullptr);
        EXPECT_EQ(item.Source1, c.LegendObj);
        EXPECT_EQ(item.Source2, "Values");
    }
}

TEST_F(AddInViewsTest, WritesARepresentativeChartWithItsChartAndSeriesData) {
    Fr2Builder b = test::ReportStream(25);
    WriteBandWithMemos(b, 5, "Labels");
    ChartFields f;
    f.ChartType = 3;
    f.ShowMarks = true;
    f.Top10Num = 5;
    f.LegendObj = "Labels";
    f.ValueObj = "Values";
    f.Top10Label = "Others";
    WriteAddIn(b, "TfrChartView", View("Chart1", {}, 400), Chart(f));
    Convert(b);

    // The chart stream is compared byte for byte. Its length must stay 0xF2, as asserted below,
    // because that length is written into the property data before it.
    const std::string stream =
        "TPF0\x06TChart\x05" "Chart"
        "\x14" "BackWall.Brush.Style\x07\x07" "bsClear"
        "\x0A" "BevelOuter\x07\x06" "bvNone"
        "\x16" "BottomWall.Brush.Style\x07\x07" "bsClear"
        "\x05" "Color\x07\x07" "clWhite"
        "\x0D" "Frame.Visible\x08"
        "\x14LeftWall.Brush.Style\x07\x07" "bsClear"
        "\x17View3DOptions.Elevation\x03\x3B\x01"
        "\x16View3DOptions.Rotation\x03\x68\x01"
        "\x00"
        "\x0ATBarSeries\x00"
        "\x0DMarks.Visible\x09"
        "\x00\x00"
        "\x00"s;
    const std::string itemText =
        " DataType=\"dtBandData\" DataBand=\"MasterData1\" SortOrder=\"soNone\" TopN=\"5\" TopNCaption=\"Others\""
        " XType=\"xtText\" Source1=\"[Name]\" Source2=\"[Amount]&#13;&#10;second line\"";
    // The property data puts the lengths 0xF2 and 0xA6 before the chart stream and the series item
    // text. The asserts below keep the literals and these lengths in step.
    const std::string propData = "\x05" "Chart\x0A" "\xF2\x00\x00\x00"s + stream +
                                 "\x0E" "ChartElevation\x03\x3B\x01"
                                 "\x0ASeriesData\x01\x01\x06\xA6" + itemText + "\x00\x00"s;
    ASSERT_EQ(stream.size(), 0xF2u);
    ASSERT_EQ(itemText.size(), 0xA6u);
    EXPECT_EQ(Attrs(Find<TfrxChartView>("Chart1")),
              " Left=\"10\" Top=\"400\" Width=\"100\" Height=\"20\" HighlightColor=\"0\" PropData=\"" +
                  frxStreamToHex(propData) + "\"");
}

// ---- check boxes ----

TEST_F(AddInViewsTest, CheckBoxStoresStyleAndColourFromVersion24) {
    struct Case {
        int Version;
        TfrxCheckStyle Style;
        std::int32_t Color;
    };
    // Versions below 24 have no style or colour bytes, so csCross and colour 0 stay as they are.
    const Case cases[] = {
        {21, TfrxCheckStyle::csCross, 0},
        {23, TfrxCheckStyle::csCross, 0},
        {24, TfrxCheckStyle::csCheck, 255},
        {25, TfrxCheckStyle::csCheck, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        Fr2Builder b = test::ReportStream(c.Version);
        WriteAddIn(b, "TfrCheckBoxView", View("Check1", {"[Paid]", "more"}), [](Fr2Builder& out) {
            // The body depends on the builder's version, because the reader expects these two
            // fields only from version 24 on.
            if (out.Version() >= 24) out.Byte(1).Int(255);
        }, false);
        WriteMemo(b);
        Convert(b);
        ExpectAfterMemoRead();
        // front() is the check box, which comes ahead of the After memo.
        auto* check = frxCast<TfrxCheckBoxView>(Objects().front());
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->CheckStyle, c.Style);
        EXPECT_EQ(check->CheckColor, c.Color);
        EXPECT_EQ(check->Expression, "[Paid]");
    }
}

TEST_F(AddInViewsTest, CheckStyleBeyondFr3StylesKeepsTheDefault) {
    Fr2Builder b = test::ReportStream(25);
    // Style 7 is beyond the FR3 styles, so csCross is kept and a note is logged, while the colour
    // is still taken. No memo line means no expression.
    WriteAddIn(b, "TfrCheckBoxView", View("Check1"), [](Fr2Builder& out) { out.Byte(7).Int(255); });
    Convert(b);
    const auto& check = Find<TfrxCheckBoxView>("Check1");
    EXPECT_EQ(check.CheckStyle, TfrxCheckStyle::csCross);
    EXPECT_EQ(check.CheckColor, 255);
    EXPECT_EQ(check.Expression, "");
    EXPECT_TRUE(HasNote(EntryOf("TfrCheckBoxView"), "check style 7"));
}

TEST_F(AddInViewsTest, WritesARepresentativeCheckBox) {
    Fr2Builder b = test::ReportStream(25);
    ViewRecordFields v = View("Check1", {"[Paid]"});
    v.Width = v.Height = 16;
    // Colour 0x0000FF is written out in decimal as 255.
    WriteAddIn(b, "TfrCheckBoxView", v, [](Fr2Builder& out) { out.Byte(1).Int(0x0000FF); });
    Convert(b);
    EXPECT_EQ(Attrs(Find<TfrxCheckBoxView>("Check1")),
              " Left=\"10\" Top=\"0\" Width=\"16\" Height=\"16\" CheckColor=\"255\" CheckStyle=\"csCheck\""
              " Expression=\"[Paid]\"");
}

// ---- OLE objects ----

Body OleObject(std::uint32_t signature, std::uint32_t size, std::string_view storage) {
    return [=](Fr2Builder& b) {
        // The fields are a byte 1, the signature, a 1, the storage size, and the storage bytes.
        b.Byte(1).Int(static_cast<std::int32_t>(signature)).Int(1).Int(static_cast<std::int32_t>(size)).Bytes(storage);
    };
}

TEST_F(AddInViewsTest, OleViewWithoutObjectIsEmpty) {
    Fr2Builder b = test::ReportStream(23);
    WriteAddIn(b, "TfrOLEView", View("Ole1", {"[Orders.\"Photo\"]"}), [](Fr2Builder& out) { out.Byte(0); });
    WriteMemo(b);
    Convert(b);
    ExpectAfterMemoRead();
    auto* ole = frxCast<TfrxOLEView>(Objects().front());
    ASSERT_NE(ole, nullptr);
    EXPECT_FALSE(ole->OleContainer().HasObject());
    // Even with no object, the memo line still becomes the data field.
    EXPECT_EQ(ole->DataField, "[Orders.\"Photo\"]");
}

TEST_F(AddInViewsTest, WritesARepresentativeOleObject) {
    Fr2Builder b = test::ReportStream(23);
    WriteAddIn(b, "TfrOLEView", View("Ole1"), OleObject(0x434F4442, 4, "\xD0\xCF\x11\xE0"));
    WriteMemo(b);
    Convert(b);
    ExpectAfterMemoRead();
    const auto& ole = *frxCast<TfrxOLEView>(Objects().front());
    EXPECT_TRUE(ole.OleContainer().HasObject());
    // Each 32-bit field appears in PropData little-endian: the signature 0x434F4442 as 42444F43,
    // then 1, then size 4, then the four storage bytes.
    EXPECT_EQ(Attrs(ole), " Left=\"10\" Top=\"0\" Width=\"100\" Height=\"20\""
                          " PropData=\"034F4C450A10000000" "42444F43" "01000000" "04000000" "D0CF11E0\"");
}

TEST_F(AddInViewsTest, OleHeaderThatDoesNotFitIsARecordError) {
    struct Case {
        const char* What;
        std::uint32_t Signature, Size;
        const char* Message;
    };
    // One case has a signature off by one, and the other a size far past the stream end. Each
    // fails the record with a message naming the fault.
    const Case cases[] = {
        {"wrong signature", 0x434F4443, 4, "signature"},
        {"size past the stream", 0x434F4442, 0x7FFFFFF0, "claims"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Fr2Builder b = test::ReportStream(25);
        WriteAddIn(b, "TfrOLEView", View("Ole1", {"x"}), OleObject(c.Signature, c.Size, "\xD0\xCF\x11\xE0"));
        WriteMemo(b);
        Convert(b);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0]->Error.find(c.Message), std::string::npos) << Errors()[0]->Error;
        EXPECT_FALSE(Find<TfrxOLEView>("Ole1").OleContainer().HasObject());
        EXPECT_EQ(Find<TfrxMemoView>("After").Text(), "after\r\n");
    }
}

TEST_F(AddInViewsTest, OleObjectRunningPastTheStreamEndEndsReadingInOldStreams) {
    // Without next-record positions the storage bytes would be taken for records.
    Fr2Builder b = test::ReportStream(23);
    // With no next-record position to fall back on, the huge size ends reading. Only the OLE view
    // is made, and the After memo is never reached.
    WriteAddIn(b, "TfrOLEView", View("Ole1", {"x"}), OleObject(0x434F4442, 0x7FFFFFF0, "\xD0\xCF\x11\xE0"));
    WriteMemo(b);
    Convert(b);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0]->Error.find("claims"), std::string::npos) << Errors()[0]->Error;
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_FALSE(Find<TfrxOLEView>("Ole1").OleContainer().HasObject());
}

// ---- rich text ----

// The present byte, the end position and the data up to it.
Body RichText(bool present, std::string_view data, std::int32_t endShift = 0) {
    return [=](Fr2Builder& b) {
        b.Byte(present);
        // The end position is the offset just past the data: the current size, plus 4 for this
        // Int, plus the data length, shifted by endShift to make bad ends.
        const auto end = static_cast<std::int32_t>(b.Size() + 4 + data.size()) + endShift;
        b.Int(end).Bytes(data);
    };
}

const std::string kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 [Orders.\"Name\"]\\par }";

TEST_F(AddInViewsTest, RichTextIsLoadedAndTheStreamLeftAtTheEndPosition) {
    struct Case {
        const char* What;
        std::string ClassName;
        bool Present;
        std::string Data;
        std::string RichText;
    };
    // RichText keeps the RTF up to its closing brace. The editor's CR LF and NUL, or padding and
    // trailing bytes, are dropped. Absent text stays empty even when bytes lie before the end
    // position.
    const Case cases[] = {
        {"as the editor saves it", "TfrRichView", true, kRtf + "\r\n\0"s, kRtf},
        {"RTF shorter than the space", "TfrRxRichView", true, kRtf + std::string(9, '\0') + "xx", kRtf},
        {"absent", "TFRRICHVIEW", false, "", ""},
        {"absent, bytes up to the end position", "TfrRichView", false, "junk", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Fr2Builder b = test::ReportStream(23);
        ViewRecordFields v = View("Rich1", {"[Orders.\"Notes\"]"});
        // Flag 1 makes the view stretched, which becomes StretchMode smMaxHeight.
        v.Flags = 1;  // stretched
        WriteAddIn(b, c.ClassName, v, RichText(c.Present, c.Data));
        WriteMemo(b);
        Convert(b);
        ExpectAfterMemoRead();
        auto* rich = frxCast<TfrxRichView>(Objects().front());
        ASSERT_NE(rich, nullptr);
        EXPECT_EQ(rich->RichText, c.RichText);
        EXPECT_EQ(rich->DataField, "[Orders.\"Notes\"]");
        EXPECT_EQ(rich->StretchMode, TfrxStretchMode::smMaxHeight);
    }
}

TEST_F(AddInViewsTest, RichTextThatIsNoRtfIsARecordErrorAfterWhichReadingGoesOn) {
    struct Case {
        const char* What;
        std::string Data;
    };
    const Case cases[] = {
        {"plain text", "Hello"},
        {"no closing brace", "{\\rtf1 cut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Fr2Builder b = test::ReportStream(23);  // no next-record position: the reader must leave the stream at the end
        WriteAddIn(b, "TfrRichView", View("Rich1"), RichText(true, c.Data));
        WriteMemo(b);
        Convert(b);
        ASSERT_EQ(Errors().size(), 1u);
        // Either way the record fails with this message, yet the stream is left at the end
        // position so the After memo still reads.
        EXPECT_NE(Errors()[0]->Error.find("no complete RTF"), std::string::npos) << Errors()[0]->Error;
        auto* rich = frxCast<TfrxRichView>(Objects().front());
        ASSERT_NE(rich, nullptr);
        EXPECT_EQ(rich->RichText, "");
        EXPECT_EQ(frxCast<TfrxMemoView>(Objects().back())->Text(), "after\r\n");
    }
}

TEST_F(AddInViewsTest, RichTextEndPositionOutsideTheStreamIsARecordError) {
    // Before the text: going back would read the record again.
    Fr2Builder before = test::ReportStream(25);
    // Subtracting the RTF length plus 1 puts the end one byte before the text begins.
    WriteAddIn(before, "TfrRichView", View("Rich1"), RichText(true, kRtf, -static_cast<int>(kRtf.size()) - 1));
    WriteMemo(before);
    Convert(before);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0]->Error.find("ends before it begins"), std::string::npos);
    EXPECT_EQ(Find<TfrxMemoView>("After").Text(), "after\r\n");

    // Past the end of the stream: reading stops there.
    Fr2Builder past = test::ReportStream(23);
    // An end 1000 bytes past the data lies beyond the stream. With no next-record position,
    // nothing after the error is read.
    WriteAddIn(past, "TfrRichView", View("Rich1"), RichText(true, kRtf, 1000));
    WriteMemo(past);
    Convert(past);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0]->Error.find("past the end"), std::string::npos);
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(AddInViewsTest, WritesARepresentativeRichView) {
    Fr2Builder b = test::ReportStream(25);
    WriteAddIn(b, "TfrRichView", View("Rich1"), RichText(true, "{\\rtf1 x}\r\n\0"s));
    Convert(b);
    EXPECT_EQ(Attrs(Find<TfrxRichView>("Rich1")),
              " Left=\"10\" Top=\"0\" Width=\"100\" Height=\"20\" GapX=\"2\" GapY=\"1\""
              " PropData=\"0852696368456469740A090000007B5C7274663120787D\"");
}

// ---- shapes and rounded rectangles ----

TEST_F(AddInViewsTest, ShapeTypesAreTranslatedByMeaning) {
    using K = TfrxShapeKind;
    struct Case {
        std::uint8_t Fr2Type;
        TfrxShapeKind Kind;
        const char* Note;
    };
    // Types 0 to 3 map with no note. Types 4 and 5 map to the diagonals with a note naming them.
    // Anything else becomes a rectangle noted as no FR2 shape.
    const Case cases[] = {
        {0, K::skRectangle, nullptr},          {1, K::skRoundRectangle, nullptr},
        {2, K::skEllipse, nullptr},            {3, K::skTriangle, nullptr},
        {4, K::skDiagonal1, "skDiagonal1"},    {5, K::skDiagonal2, "skDiagonal2"},
        {6, K::skRectangle, "no FR2 shape"},   {200, K::skRectangle, "no FR2 shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Fr2Type));
        Fr2Builder b = test::ReportStream(22);
        // The shape body is the single type byte, and View("") leaves the view unnamed.
        WriteAddIn(b, "TfrShapeView", View(""), [&](Fr2Builder& out) { out.Byte(c.Fr2Type); });
        WriteMemo(b);
        Convert(b);
        ExpectAfterMemoRead();
        auto* shape = frxCast<TfrxShapeView>(Objects().front());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->Shape, c.Kind);
        const RecordLogEntry& entry = EntryOf("TfrShapeView");
        if (c.Note)
            EXPECT_TRUE(HasNote(entry, c.Note));
        else
            EXPECT_TRUE(entry.Notes.empty());
    }
}

TEST_F(AddInViewsTest, WritesARepresentativeShape) {
    Fr2Builder b = test::ReportStream(25);
    ViewRecordFields v = View("Shape1");
    v.FrameTyp = 15;
    v.FrameWidth = 2;
    // 0x00FFFF is written out in decimal as 65535.
    v.FillColor = 0x00FFFF;
    WriteAddIn(b, "TfrShapeView", v, [](Fr2Builder& out) { out.Byte(2); });
    Convert(b);
    EXPECT_EQ(Attrs(Find<TfrxShapeView>("Shape1")),
              " Left=\"10\" Top=\"0\" Width=\"100\" Height=\"20\" Fill.BackColor=\"65535\" Frame.Typ=\"15\""
              " Frame.Width=\"2\" Shape=\"skEllipse\"");
}

TEST_F(AddInViewsTest, RoundedRectangleSkipsItsTextSettingsInEveryVersion) {
    for (int version = 21; version <= 25; ++version) {
        SCOPED_TRACE(version);
        Fr2Builder b = test::ReportStream(version);
        WriteAddIn(b, "TfrRoundRectView", View("Round1", {"shown in FR2"}), [](Fr2Builder& out) {
            test::WriteMemoBody(out);
            // After the memo body come 14 more bytes. The After memo proves the reader passed over
            // all of them in every version.
            out.Bytes(std::string(14, '\x5A'));
        }, false);
        WriteMemo(b);
        Convert(b);
        ExpectAfterMemoRead();
        ASSERT_EQ(Objects().size(), 2u);
        auto* shape = frxCast<TfrxShapeView>(Objects().front());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->Shape, TfrxShapeKind::skRoundRectangle);
        // The view's own width is kept, even though the text settings are dropped.
        EXPECT_EQ(shape->Width(), 100);
        EXPECT_TRUE(HasNote(EntryOf("TfrRoundRectView"), "text is dropped"));
    }
}

}  // namespace
}  // namespace frx
