/*
 * Tests how the reader turns an FR2 cross-tab record into a TfrxDBCrossView. It covers the data
 * set, the semicolon-separated row, column and cell field lines, total marks, cell function
 * suffixes, optional fields per minor version, and design memos applied afterwards. Streams come
 * from the support builders: ReportStream writes a header at the given version, WriteCross appends
 * a cross-tab record, and the fixture's Convert runs the conversion and returns the first
 * cross-tab found. Where a record is followed by one named Next, finding Next shows that the
 * reader stopped at the record's true end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fr3model/CrossView.h"
#include "fr3model/Page.h"
#include "fr3xml/Serializer.h"
#include "support/Fr2CrossRecord.h"
#include "support/Fr2Records.h"
#include "support/RecordReaderTest.h"

namespace frx {
namespace {

using test::Cross;
using test::CrossFields;
using test::Fr2Builder;
using test::ViewRecordFields;
using test::WriteCross;
using Lines = std::vector<std::string>;

class CrossViewReaderTest : public test::RecordReaderTest {
protected:
    // Reads the records into a fresh report; returns the first cross-tab.
    TfrxDBCrossView& Convert(const std::vector<CrossFields>& crosses, int version = 25) {
        Fr2Builder b = test::ReportStream(version);
        for (const CrossFields& f : crosses) WriteCross(b, f);
        return Convert(b);
    }

    // Scans all report objects for the first TfrxDBCrossView. When there is none it throws
    // logic_error, so the test fails at once instead of going on without a cross-tab.
    TfrxDBCrossView& Convert(const Fr2Builder& b) {
        RecordReaderTest::Convert(b);
        for (TfrxComponent* c : report.AllObjects())
            if (auto* cross = frxCast<TfrxDBCrossView>(c)) return *cross;
        throw std::logic_error("no cross-tab");
    }
};

// One flag per memo, in list order, for comparing the visibility of total memos.
std::vector<bool> Visibility(const TfrxCustomCrossView::TMemoList& memos) {
    std::vector<bool> out;
    for (const auto& m : memos) out.push_back(m->Visible());
    return out;
}

TEST_F(CrossViewReaderTest, HeaderFieldsGiveLevelsAndTotalMarks) {
    struct Case {
        std::string Line;
        Lines Fields;
        std::vector<bool> TotalsVisible;  // the total memos, by index
    };
    // Traced for "A+x;B+;C;D+": the fields lose their suffixes, giving A, B, C and D. The mark on
    // level i shows total memo i+1, so A+ and B+ show memos 1 and 2, and C's missing mark hides
    // memo 3. D+ has no memo 4 to act on, and memo 0 is shown in every case.
    const Case cases[] = {
        {"Region+;City", {"Region", "City"}, {true, true}},
        {"Region;City", {"Region", "City"}, {true, false}},
        {"Region+", {"Region"}, {true}},  // the last level's mark has no memo to act on
        {"A+x;B+;C;D+", {"A", "B", "C", "D"}, {true, true, true, false}},
        {"A;B;", {"A", "B"}, {true, false}},  // a final ";" adds no item
        {"A;;B", {"A", "", "B"}, {true, false, false}},
        {"", {}, {true}},  // no levels; the lists keep their first memo
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        // The same line for rows and columns: both follow the same rules.
        auto& cross = Convert({Cross({"Sales", c.Line, c.Line, "Amount"})});
        EXPECT_EQ(cross.RowLevels(), static_cast<int>(c.Fields.size()));
        EXPECT_EQ(cross.ColumnLevels(), static_cast<int>(c.Fields.size()));
        EXPECT_EQ(cross.RowFields.Lines, c.Fields);
        EXPECT_EQ(cross.ColumnFields.Lines, c.Fields);
        EXPECT_EQ(Visibility(cross.RowTotalMemos()), c.TotalsVisible);
        EXPECT_EQ(Visibility(cross.ColumnTotalMemos()), c.TotalsVisible);
    }
}

TEST_F(CrossViewReaderTest, RowAndColumnLinesAreReadEachForItself) {
    // The row and column lines differ here, so each list's fields and total marks must come from
    // its own line.
    auto& cross = Convert({Cross({"Sales", "Region+;City", "Year;Month", "Amount+"})});
    EXPECT_EQ(cross.DataSetName(), "Sales");
    EXPECT_EQ(cross.RowFields.Lines, (Lines{"Region", "City"}));
    EXPECT_EQ(cross.ColumnFields.Lines, (Lines{"Year", "Month"}));
    EXPECT_EQ(Visibility(cross.RowTotalMemos()), (std::vector<bool>{true, true}));
    EXPECT_EQ(Visibility(cross.ColumnTotalMemos()), (std::vector<bool>{true, false}));
    EXPECT_EQ(cross.CellFields.Lines, Lines{"Amount"});
    EXPECT_EQ(cross.CellLevels(), 1);
}

TEST_F(CrossViewReaderTest, CellSuffixesNameTheCellFunctions) {
    // Each suffix after + names a function in any letter case. A bare + or no suffix gives cfSum,
    // as Amount, Price and D show.
    auto& cross = Convert({Cross({"Sales", "Region", "Year", "Amount+;Qty+COUNT;Price;A+avg;B+Min;C+MAX;D+sum"})});
    EXPECT_EQ(cross.CellLevels(), 7);
    EXPECT_EQ(cross.CellFields.Lines, (Lines{"Amount", "Qty", "Price", "A", "B", "C", "D"}));
    using F = TfrxCrossFunction;
    const F expected[] = {F::cfSum, F::cfCount, F::cfSum, F::cfAvg, F::cfMin, F::cfMax, F::cfSum};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(cross.CellFunctions[i], expected[i]) << i;
    // No note is logged when every suffix is known.
    EXPECT_TRUE(Entry(10).Notes.empty());
}

TEST_F(CrossViewReaderTest, UnknownCellFunctionKeepsTheDefaultAndIsLogged) {
    // median is unknown, so that level keeps cfSum and one note quotes the word; the next level is
    // still read.
    auto& cross = Convert({Cross({"Sales", "Region", "Year", "Amount+median;Qty+max"})});
    EXPECT_EQ(cross.CellFunctions[0], TfrxCrossFunction::cfSum);
    EXPECT_EQ(cross.CellFunctions[1], TfrxCrossFunction::cfMax);
    ASSERT_EQ(Entry(10).Notes.size(), 1u);
    EXPECT_NE(Entry(10).Notes[0].find("unknown function \"median\""), std::string::npos);
}

TEST_F(CrossViewReaderTest, FewerThanFourLinesLeaveDataAndLevelsAlone) {
    // Only three of the four lines are given. The data set and field lines are ignored, and each
    // level count stays 1.
    auto& cross = Convert({Cross({"Sales", "Region+;City", "Year"})});
    EXPECT_EQ(cross.DataSetName(), "");
    EXPECT_TRUE(cross.RowFields.Empty());
    EXPECT_TRUE(cross.ColumnFields.Empty());
    EXPECT_TRUE(cross.CellFields.Empty());
    EXPECT_EQ(cross.RowLevels(), 1);
    EXPECT_EQ(cross.ColumnLevels(), 1);
    EXPECT_EQ(cross.CellLevels(), 1);
}

TEST_F(CrossViewReaderTest, LevelsBeyondWhatFr3KeepsAreDroppedAndLogged) {
    std::string cells;
    // 34 items, each ending in ';', and the final ';' adds no extra item.
    for (int i = 0; i < 34; ++i) cells += "F" + std::to_string(i) + "+count;";
    auto& cross = Convert({Cross({"Sales", "Region", "Year", cells})});
    // kMaxLevels is 32, so F0 to F31 are kept with their functions and the rest are dropped. The
    // note gives the full count of 34.
    EXPECT_EQ(cross.CellLevels(), TfrxCustomCrossView::kMaxLevels);
    EXPECT_EQ(cross.CellFields.Count(), 32u);
    EXPECT_EQ(cross.CellFields.Lines.back(), "F31");
    EXPECT_EQ(cross.CellFunctions[31], TfrxCrossFunction::cfCount);
    ASSERT_EQ(Entry(10).Notes.size(), 1u);
    EXPECT_NE(Entry(10).Notes[0].find("cell fields: 34 items"), std::string::npos);
}

TEST_F(CrossViewReaderTest, MinorObjectVersionDecidesWhichFieldsAreStored) {
    for (std::uint8_t minor : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(minor));
        CrossFields f = Cross({"Sales", "Region", "Year", "Amount"}, minor);
        f.InternalFrame = false;
        f.RepeatCaptions = false;
        // The written values differ from the defaults, so each expectation shows whether that
        // field was read.
        f.ShowGrandTotal = false;
        f.DataWidth = 120;
        f.View.Visible = false;  // hidden on the FR2 page: the cross-tab is shown all the same
        // The next record starts where the reader stops.
        Fr2Builder b = test::ReportStream(25);
        // Written without a jump to the next record, so the reader's own position must land on the
        // Next record.
        WriteCross(b, f, /*seekNext=*/false);
        CrossFields next = Cross({}, minor);
        next.View.Name = "Next";
        WriteCross(b, next);
        auto& cross = Convert(b);

        // The frame and caption flags are read at every minor version. The expected totals and
        // MaxWidth show that grand total and data width are read only from minor 1 on, while minor
        // 0 keeps true and 200.
        EXPECT_FALSE(cross.Border);
        EXPECT_FALSE(cross.RepeatHeaders);
        EXPECT_EQ(cross.GapY, 1);
        EXPECT_TRUE(cross.Visible());
        EXPECT_EQ(cross.ShowColumnTotal, minor == 0);
        EXPECT_EQ(cross.ShowRowTotal, minor == 0);
        EXPECT_EQ(cross.MaxWidth, minor == 0 ? 200 : 120);
        EXPECT_NE(report.FindObject("Next"), nullptr);
    }
}

TEST_F(CrossViewReaderTest, StreamWithoutObjectVersionsHoldsOnlyTheFlags) {
    CrossFields f = Cross({"Sales", "Region", "Year", "Amount"});
    f.InternalFrame = true;
    f.RepeatCaptions = true;
    // Version 23 has no object versions, so both set flags come through and MaxWidth keeps 200.
    Fr2Builder b = test::ReportStream(23);
    WriteCross(b, f);
    CrossFields next = Cross({});
    next.View.Name = "Next";
    WriteCross(b, next);
    auto& cross = Convert(b);
    EXPECT_TRUE(cross.Border);
    EXPECT_TRUE(cross.RepeatHeaders);
    EXPECT_EQ(cross.MaxWidth, 200);
    EXPECT_EQ(cross.RowFields.Lines, Lines{"Region"});
    EXPECT_NE(report.FindObject("Next"), nullptr);
}

TEST_F(CrossViewReaderTest, WritesTheMemosOfAConvertedCrossTab) {
    Fr2Builder b = test::ReportStream(25);
    CrossFields f = Cross({"Sales", "Region", "Year", "Amount+max"});
    f.InternalFrame = false;
    WriteCross(b, f);
    // The cell design, placed on the page by the FR2 designer.
    ViewRecordFields design;
    design.Name = "CellMemoCross1";
    design.Y = 400;
    design.Width = 60;
    design.Height = 18;
    design.Memo = {"[Amount]"};
    design.Flags = 0x01;  // stretched: the pass does not let cells stretch
    test::MemoBodyFields body;
    body.FontName = "Tahoma";
    body.FontSize = 9;
    body.FontStyle = 0x02;  // bold
    body.Alignment = 1;     // right
    body.HighlightFill = 0x00FFFF;
    body.HighlightCondition = "[Amount] > 100";
    test::WriteMemoRecord(b, design, body);
    auto& cross = Convert(b);

    // The design memo is consumed, and the pass turns the border on even though the record had the
    // internal frame off.
    EXPECT_EQ(report.FindObject("CellMemoCross1"), nullptr);
    EXPECT_TRUE(cross.Border);
    // A new cross-tab's document, but for the cell function and the first cell memo.
    TfrxReport other;
    TfrxDBCrossView fresh(&other.Add<TfrxReportPage>());
    fresh.CellFunctions[0] = TfrxCrossFunction::cfMax;
    std::string expected = SaveNestedDocument(fresh, "Memos");
    // Position just after the opening cellmemos tag, where the first cell memo's element begins.
    const std::size_t at = expected.find("<cellmemos>") + std::string_view("<cellmemos>").size();
    // Replaces that first self-closing memo element, up to and including its "/>", with the memo
    // built from the design. It carries the design's position, size, font, alignment and
    // highlight, with the condition converted and escaped.
    expected.replace(at, expected.find("/>", at) + 2 - at,
                     "<TfrxMemoView Left=\"0\" Top=\"400\" Width=\"60\" Height=\"18\" Font.Charset=\"0\""
                     " Font.Color=\"0\" Font.Height=\"-12\" Font.Name=\"Tahoma\" Font.Style=\"1\" Frame.Typ=\"15\""
                     " HAlign=\"haRight\" Highlight.Font.Charset=\"1\" Highlight.Font.Color=\"0\""
                     " Highlight.Font.Height=\"-13\" Highlight.Font.Name=\"Arial\" Highlight.Font.Style=\"0\""
                     " Highlight.Condition=\"Amount &#62; 100\" Highlight.FillType=\"ftBrush\""
                     " Highlight.Fill.BackColor=\"65535\" ParentFont=\"False\" WordWrap=\"False\""
                     " Text=\"[Amount]\"/>");
    EXPECT_EQ(SaveNestedDocument(cross, "Memos"), expected);
    // The cell function read from the max suffix must also appear in the document.
    EXPECT_NE(expected.find("<cellfunctions><item 3/></cellfunctions>"), std::string::npos);
    // The document goes into PropData, after the attributes.
    const std::string attributes = Attrs(cross);
    // Every attribute before PropData is compared as one exact string, order included.
    EXPECT_EQ(attributes.substr(0, attributes.find(" PropData=\"")),
              " Left=\"20\" Top=\"30\" Width=\"300\" Height=\"100\" AddHeight=\"0\" AddWidth=\"0\""
              " DownThenAcross=\"False\" GapY=\"1\" MaxWidth=\"80\" NextCrossGap=\"0\" RepeatHeaders=\"False\""
              " ShowColumnTotal=\"False\" ShowRowTotal=\"False\" CellFields.Text=\"Amount\""
              " ColumnFields.Text=\"Year\" DataSetName=\"Sales\" RowFields.Text=\"Region\"");
}

}  // namespace
}  // namespace frx
