/*
 * Tests ConvertCrossMemos, the pass that looks for memos named after a memo kind plus a
 * cross-tab's name, such as CellMemoX for cross-tab X. It copies their text and look onto the
 * matching memo lists of that cross-tab and then deletes them from the page. The fixture builds a
 * report page, adds cross-tabs with chosen level counts along with design memos, and routes the
 * pass's notes into one RecordLogEntry. Results are read back through the cross-tab's memo lists,
 * their joined text and the serialized Memos document.
 */
#include "converter/CrossMemos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fr3model/CrossView.h"
#include "fr3model/LineView.h"
#include "fr3model/Memo.h"
#include "fr3xml/Serializer.h"
#include "support/ConvertStateFixture.h"

namespace frx {
namespace {

// Left and right sides together; the frame cases expect these on every stacked cell level.
constexpr int kLR = ftLeft | ftRight;

class CrossMemosTest : public ::testing::Test {
protected:
    // Notes written by the pass land in notes, which some tests check for warnings or for silence.
    CrossMemosTest() { f.state.SetEntry(&notes); }

    // The levels set here decide how many memos each list holds; even zero row levels leaves one
    // row memo.
    TfrxDBCrossView& NewCross(const std::string& name, int rows = 1, int columns = 1, int cells = 1) {
        auto* cross = &f.page->Add<TfrxDBCrossView>();
        cross->SetName(name);
        cross->SetRowLevels(rows);
        cross->SetColumnLevels(columns);
        cross->SetCellLevels(cells);
        return *cross;
    }

    // A design memo, tied to a cross-tab and a memo list only by its name.
    TfrxMemoView& Design(const std::string& name, const std::string& text, int frameTyp = 0) {
        auto* memo = &f.page->Add<TfrxMemoView>();
        memo->SetName(name);
        memo->SetText(text);
        memo->Frame().Typ = frameTyp;
        return *memo;
    }

    test::ConvertStateFixture f;
    RecordLogEntry notes;
};

// A memo's lines joined by "|".
std::string Text(const TfrxMemoView& memo) {
    std::string out;
    for (const std::string& line : memo.Memo().Lines) out += (out.empty() ? "" : "|") + line;
    return out;
}

std::vector<std::string> Texts(const TfrxCustomCrossView::TMemoList& memos) {
    std::vector<std::string> out;
    for (const auto& m : memos) out.push_back(Text(*m));
    return out;
}

using Texts_ = std::vector<std::string>;

TEST_F(CrossMemosTest, DesignObjectsStyleTheirPartsAndAreDeleted) {
    auto& cross = NewCross("X", 2, 2, 1);
    const char* prefixes[] = {"ColumnHeaderMemo",     "RowHeaderMemo",     "ColumnTotalMemo", "RowTotalMemo",
                              "GrandColumnTotalMemo", "GrandRowTotalMemo", "CellMemo"};
    // Each design's text is its own prefix, so the expectations show which design styled which
    // memo.
    for (const char* prefix : prefixes) Design(std::string(prefix) + "X", prefix);
    ConvertCrossMemos(f.state);

    // Two column levels give two header memos, and both are styled from the one design.
    EXPECT_EQ(Texts(cross.ColumnMemos()), (Texts_{"ColumnHeaderMemo", "ColumnHeaderMemo"}));
    EXPECT_EQ(Texts(cross.RowMemos()), (Texts_{"RowHeaderMemo", "RowHeaderMemo"}));
    // The grand total styles total memo 0 after the plain totals did.
    EXPECT_EQ(Texts(cross.ColumnTotalMemos()), (Texts_{"GrandColumnTotalMemo", "ColumnTotalMemo"}));
    EXPECT_EQ(Texts(cross.RowTotalMemos()), (Texts_{"GrandRowTotalMemo", "RowTotalMemo"}));
    // Only the memos of the cell levels; the others keep their own.
    const auto cells = Texts(cross.CellMemos());
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0], "CellMemo");
    for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_EQ(cells[i], "") << i;

    // Every design is gone afterwards, leaving the cross-tab as the page's only object.
    for (const char* prefix : prefixes) EXPECT_EQ(f.report.FindObject(std::string(prefix) + "X"), nullptr) << prefix;
    EXPECT_EQ(f.page->Objects().size(), 1u);
}

TEST_F(CrossMemosTest, CopiedMemosTakeTheDesignsLookButKeepTheirVisibility) {
    auto& cross = NewCross("X", 3, 1, 1);
    cross.RowTotalMemos()[1]->SetVisible(false);  // the field line asked for no total here
    auto& design = Design("RowTotalMemoX", "Sub", ftBottom);
    design.SetVisible(false);  // a design may be hidden on the FR2 page
    design.StretchMode = TfrxStretchMode::smMaxHeight;
    design.Font().SetName("Courier New");
    design.Font().SetSize(12);
    design.HAlign = TfrxHAlign::haRight;
    // The copies take text, font, alignment and frame from the design. Each copy keeps the
    // visibility the cross-tab gave it, and stretching is switched off whatever the design asked
    // for.
    ConvertCrossMemos(f.state);

    const auto& totals = cross.RowTotalMemos();
    const bool visible[] = {true, false, true};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(totals[i]->Visible(), visible[i]);
        EXPECT_EQ(Text(*totals[i]), "Sub");
        EXPECT_EQ(totals[i]->Font().Name(), "Courier New");
        EXPECT_EQ(totals[i]->Font().Size(), 12);
        EXPECT_EQ(totals[i]->HAlign, TfrxHAlign::haRight);
        EXPECT_EQ(totals[i]->Frame().Typ, ftBottom);
        EXPECT_EQ(totals[i]->StretchMode, TfrxStretchMode::smDontStretch);
    }
}

TEST_F(CrossMemosTest, StackedCellLevelsFormOneFramedBlock) {
    struct Case {
        bool Border;
        int DesignFrame;
        int Levels;
        std::vector<int> Frames;
    };
    // Each case gives the design's frame and the frame sides expected on the cell levels, from top
    // to bottom.
    const Case cases[] = {
        // Without the internal frame the block gets its outline from the pass.
        {false, 0, 3, {kLR | ftTop, kLR, kLR | ftBottom}},
        {false, ftLeft, 1, {kLR | ftTop | ftBottom}},
        // With it the design's own lines are kept, less the inner ones.
        {true, kLR | ftTop | ftBottom, 3, {kLR | ftTop, kLR, kLR | ftBottom}},
        {true, ftLeft | ftTop, 3, {ftLeft | ftTop, ftLeft, ftLeft}},
        // An unframed design carries no frame: the cells keep their own four sides.
        {true, 0, 2, {kLR | ftTop, kLR | ftBottom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "border " << c.Border << " frame " << c.DesignFrame << " levels "
                                        << c.Levels);
        // The report is rebuilt for each case, so that a cross-tab and design named X from an
        // earlier case cannot be found again.
        f.report.Clear();
        f.page = &f.report.Add<TfrxReportPage>();
        auto& cross = NewCross("X", 1, 1, c.Levels);
        cross.Border = c.Border;
        Design("CellMemoX", "[Value]", c.DesignFrame);
        ConvertCrossMemos(f.state);

        std::vector<int> frames;
        for (int i = 0; i < c.Levels; ++i) frames.push_back(cross.CellMemos()[i]->Frame().Typ);
        EXPECT_EQ(frames, c.Frames);
        // The pass sets Border in every case, even when the cross-tab had it off.
        EXPECT_TRUE(cross.Border);
    }
}

TEST_F(CrossMemosTest, WithoutDesignObjectsTheDefaultMemosStay) {
    auto& cross = NewCross("X", 2, 1, 2);
    cross.Border = false;
    const std::string before = SaveNestedDocument(cross, "Memos");
    // This design is named for a cross-tab Y that does not exist, so it matches nothing and stays
    // in the report.
    Design("CellMemoY", "other cross-tab's");
    ConvertCrossMemos(f.state);
    // The saved Memos document is compared before and after the pass to show that no memo was
    // touched.
    EXPECT_EQ(SaveNestedDocument(cross, "Memos"), before);
    EXPECT_FALSE(cross.Border);  // no cell design: the border stays as read
    EXPECT_NE(f.report.FindObject("CellMemoY"), nullptr);
    EXPECT_TRUE(notes.Notes.empty());
}

TEST_F(CrossMemosTest, DesignNameOfAnotherKindIsNoDesign) {
    auto& cross = NewCross("X");
    cross.Border = false;
    // An object carries a design's name but is not a memo. It is kept, the cross-tab stays
    // unchanged, and one note says why.
    auto* line = &f.page->Add<TfrxLineView>();
    line->SetName("CellMemoX");
    const std::string before = SaveNestedDocument(cross, "Memos");
    ConvertCrossMemos(f.state);

    EXPECT_EQ(f.report.FindObject("CellMemoX"), line);
    EXPECT_EQ(SaveNestedDocument(cross, "Memos"), before);
    EXPECT_FALSE(cross.Border);
    ASSERT_EQ(notes.Notes.size(), 1u);
    EXPECT_NE(notes.Notes[0].find("CellMemoX is a TfrxLineView, not a text object"), std::string::npos);
}

TEST_F(CrossMemosTest, DesignWithoutTargetsIsDeletedToo) {
    auto& cross = NewCross("X", 0, 1, 1);  // no row fields: no row header memo to style
    Design("RowHeaderMemoX", "R");
    ConvertCrossMemos(f.state);
    // The design is still deleted, even though no memo takes its look.
    EXPECT_EQ(f.report.FindObject("RowHeaderMemoX"), nullptr);
    EXPECT_EQ(Text(*cross.RowMemos()[0]), "");
}

TEST_F(CrossMemosTest, HighlightConditionIsConvertedOnceForEveryCopy) {
    const std::pair<std::string, std::string> cases[] = {
        {"[Value] > 100", "Value > 100"},
        // Brackets that the conversion keeps are not converted again for later copies.
        {"[[Value] + 1] > 100", "[Value] + 1 > 100"},
    };
    for (const auto& [condition, converted] : cases) {
        SCOPED_TRACE(condition);
        f.report.Clear();
        f.page = &f.report.Add<TfrxReportPage>();
        auto& cross = NewCross("X", 1, 1, 3);
        // Three cell levels give three copies of the same design condition.
        Design("CellMemoX", "[Value]").Highlight().Condition = condition;
        ConvertCrossMemos(f.state);
        // Every index is compared, which catches a copy whose condition was converted a second
        // time.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cross.CellMemos()[i]->Highlight().Condition, converted) << i;
    }
}

TEST_F(CrossMemosTest, EveryCrossTabTakesItsOwnDesigns) {
    auto& first = NewCross("A");
    auto& second = NewCross("B");
    // Designs are matched by the name after the kind prefix, so A and B each take only their own.
    Design("CellMemoA", "a");
    Design("CellMemoB", "b");
    ConvertCrossMemos(f.state);
    EXPECT_EQ(Text(*first.CellMemos()[0]), "a");
    EXPECT_EQ(Text(*second.CellMemos()[0]), "b");
    EXPECT_EQ(f.report.FindObject("CellMemoA"), nullptr);
    EXPECT_EQ(f.report.FindObject("CellMemoB"), nullptr);
}

}  // namespace
}  // namespace frx
