/*
 * Checks how a new TfrxDBCrossView stores its memos and settings. The memos and the per-level
 * function and sort lists are saved as a nested XML document under "Memos". That document appears,
 * length-prefixed, inside the hex PropData attribute beside the published attributes. Raising row,
 * cell or column levels is expected to grow the memo lists, while lowering a level keeps every
 * memo already made. Each test starts from the fixture's cross-tab, freshly placed on a report
 * page with a generated name.
 */
#include "fr3model/CrossView.h"

#include <gtest/gtest.h>

#include <string>

#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"
#include "platform/PropertyWriter.h"
#include "support/ImageFiles.h"

namespace frx {
namespace {

using test::Le32;

struct CrossViewTest : ::testing::Test {
    // Serializes against the fixture's report, so the attribute string is what the object writes
    // while it sits in that report.
    std::string Attrs(const TfrxPersistent& obj) const { return TfrxXMLSerializer(&report).ObjToXML(obj); }

    // Members initialize in declaration order, so the report exists before the page is added to
    // it, and the page exists before the cross-tab.
    TfrxReport report;
    TfrxReportPage* page = &report.Add<TfrxReportPage>();
    TfrxDBCrossView* cross = [this] {
        auto* c = &page->Add<TfrxDBCrossView>();
        c->CreateUniqueName();
        return c;
    }();
};

constexpr const char* kCell =
    "<TfrxMemoView Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" Restrictions=\"8\" AllowExpressions=\"False\""
    " Frame.Typ=\"15\" HAlign=\"haRight\" VAlign=\"vaCenter\" Text=\"\"/>";
constexpr const char* kCellHeader =
    "<TfrxMemoView Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" Restrictions=\"8\" AllowExpressions=\"False\""
    " Frame.Typ=\"15\" VAlign=\"vaCenter\" Text=\"\"/>";
constexpr const char* kHeader =
    "<TfrxMemoView Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" Restrictions=\"24\" AllowExpressions=\"False\""
    " Frame.Typ=\"15\" HAlign=\"haCenter\" VAlign=\"vaCenter\" Text=\"\"/>";
constexpr const char* kGrandTotal =
    "<TfrxMemoView Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" Restrictions=\"8\" Font.Charset=\"1\""
    " Font.Color=\"0\" Font.Height=\"-13\" Font.Name=\"Arial\" Font.Style=\"1\" Frame.Typ=\"15\""
    " HAlign=\"haCenter\" ParentFont=\"False\" VAlign=\"vaCenter\" Text=\"Grand Total\"/>";
// Same as kHeader except that Restrictions is 8 rather than 24.
constexpr const char* kCorner =
    "<TfrxMemoView Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" Restrictions=\"8\" AllowExpressions=\"False\""
    " Frame.Typ=\"15\" HAlign=\"haCenter\" VAlign=\"vaCenter\" Text=\"\"/>";

TEST_F(CrossViewTest, NewCrossTabWritesItsDefaultMemosDocument) {
    // Empty std::string that starts each concatenation, since adding two C string pointers would
    // not compile.
    const std::string s;
    // A new cross-tab holds four cell, two cell-header and four corner memos, one row and one
    // column header with a Grand Total each, one cell function entry and one sort entry per axis.
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>"
        "<cross>"
        "<cellmemos>" + s + kCell + kCell + kCell + kCell + "</cellmemos>"
        "<cellheadermemos>" + kCellHeader + kCellHeader + "</cellheadermemos>"
        "<columnmemos>" + kHeader + "</columnmemos>"
        "<columntotalmemos>" + kGrandTotal + "</columntotalmemos>"
        "<cornermemos>" + kCorner + kCorner + kCorner + kCorner + "</cornermemos>"
        "<rowmemos>" + kHeader + "</rowmemos>"
        "<rowtotalmemos>" + kGrandTotal + "</rowtotalmemos>"
        "<cellfunctions><item 1/></cellfunctions>"
        "<columnsort><item 0/></columnsort>"
        "<rowsort><item 0/></rowsort>"
        "</cross>";
    EXPECT_EQ(SaveNestedDocument(*cross, "Memos"), doc);

    // Frame and fill are set but not published; "Memos" is binary data.
    EXPECT_EQ(cross->Frame().Typ, 15);
    EXPECT_EQ(cross->FillHolder().Color(), 16777215);
    // PropData holds the name "Memos" after its length byte 5, then the byte 0x0A, then the
    // document length from Le32 and the document itself; the whole is compared as hex.
    const std::string memos = "\x05" "Memos\x0A" + Le32(doc.size()) + doc;
    EXPECT_EQ(Attrs(*cross),
              " Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" AddHeight=\"0\" AddWidth=\"0\""
              " DownThenAcross=\"False\" NextCrossGap=\"0\" CellFields.Text=\"\" ColumnFields.Text=\"\""
              " RowFields.Text=\"\" PropData=\"" + frxStreamToHex(memos) + "\"");
}

TEST_F(CrossViewTest, RaisingRowLevelsAddsMemosAndLoweringRemovesNone) {
    // Going from one row level to two: cell memos go from 4 to 6 and cell-header memos from 2 to
    // 3. Row memos and row totals gain one each, with the new total labeled Total. Corner memos go
    // from 4 to 5, and column memos stay at one.
    cross->SetRowLevels(2);
    EXPECT_EQ(cross->CellMemos().size(), 6u);
    EXPECT_EQ(cross->CellHeaderMemos().size(), 3u);
    EXPECT_EQ(cross->RowMemos().size(), 2u);
    ASSERT_EQ(cross->RowTotalMemos().size(), 2u);
    EXPECT_EQ(cross->RowTotalMemos()[0]->Text(), "Grand Total\r\n");
    EXPECT_EQ(cross->RowTotalMemos()[1]->Text(), "Total\r\n");
    EXPECT_EQ(cross->CornerMemos().size(), 5u);
    EXPECT_EQ(cross->ColumnMemos().size(), 1u);

    // The lowered level is stored, yet the memo lists keep the sizes they reached at two levels.
    cross->SetRowLevels(1);
    EXPECT_EQ(cross->RowLevels(), 1);
    EXPECT_EQ(cross->CellMemos().size(), 6u);
    EXPECT_EQ(cross->RowMemos().size(), 2u);
    EXPECT_EQ(cross->CornerMemos().size(), 5u);
    // One sort entry per row memo, not per level.
    const std::string doc = SaveNestedDocument(*cross, "Memos");
    EXPECT_NE(doc.find("<rowsort><item 0/><item 0/></rowsort>"), std::string::npos);
}

TEST_F(CrossViewTest, LevelsAndFunctionsReachTheDocumentAndTheAttributes) {
    cross->SetCellLevels(3);
    // Column level 0 still leaves one column memo, as the check below expects.
    cross->SetColumnLevels(0);
    // Index 0 keeps its default, which the document below shows as 1; cfCount then appears as 5
    // and cfNone as 0.
    cross->CellFunctions[1] = TfrxCrossFunction::cfCount;
    cross->CellFunctions[2] = TfrxCrossFunction::cfNone;
    cross->ColumnSort[0] = TfrxCrossSortOrder::soDescending;
    EXPECT_EQ(cross->ColumnMemos().size(), 1u);  // at least one
    EXPECT_EQ(cross->CellMemos().size(), 12u);   // 3 x 2 x 2 while ColumnLevels was 1; lowering removes none
    EXPECT_EQ(cross->CellHeaderMemos().size(), 6u);
    const std::string doc = SaveNestedDocument(*cross, "Memos");
    EXPECT_NE(doc.find("<cellfunctions><item 1/><item 5/><item 0/></cellfunctions>"
                       "<columnsort><item 1/></columnsort>"),
              std::string::npos)
        << doc;
    // CellLevels and ColumnLevels appear in the attributes only now that they differ from a new
    // cross-tab's values; the default case wrote neither.
    const std::string attrs = Attrs(*cross);
    EXPECT_NE(attrs.find(" CellLevels=\"3\" ColumnLevels=\"0\" DownThenAcross=\"False\""), std::string::npos)
        << attrs;
}

}  // namespace
}  // namespace frx
