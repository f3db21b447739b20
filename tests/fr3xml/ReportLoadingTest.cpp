/*
 * Tests reading report XML: the header check, lenient reading of values, listing unknown or
 * refused input while keeping the rest, resolving references by name after the whole tree is read,
 * placing data components, and refusing oversize counts, lengths and nesting. Each test loads
 * bytes built by hand or produced by SaveReportToString through LoadReportFromBytes. It then
 * checks the objects found and the report's Errors list. Errors are matched by a piece of their
 * text through HasErrorWith, so the wording around that piece may change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fr3model/ChartView.h"
#include "fr3model/CrossView.h"
#include "fr3model/DataPageRule.h"
#include "fr3model/Memo.h"
#include "fr3model/OLEView.h"
#include "fr3model/Page.h"
#include "fr3model/PictureView.h"
#include "fr3model/Query.h"
#include "fr3model/Report.h"
#include "fr3model/RichView.h"
#include "fr3model/Table.h"
#include "fr3xml/ReportLoading.h"
#include "fr3xml/ReportSaving.h"
#include "fr3xml/XmlReader.h"
#include "support/ImageFiles.h"

namespace frx {
namespace {

// The header this system writes; the older-header test shows that attribute bytes under it are not
// decoded from the code page passed in.
const std::string kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>";

// True when any listed error contains part anywhere in its text.
bool HasErrorWith(const TfrxReport& report, std::string_view part) {
    for (const std::string& e : report.Errors)
        if (e.find(part) != std::string::npos) return true;
    return false;
}

// The first memo in AllObjects order, or null when the report has none.
TfrxMemoView* FirstMemo(const TfrxReport& report) {
    for (TfrxComponent* c : report.AllObjects())
        if (auto* m = frxCast<TfrxMemoView>(c)) return m;
    return nullptr;
}

TEST(ReportLoading, StreamWithoutTheXmlHeaderIsInvalid) {
    // None of these inputs has the XML header: an element alone, an empty stream and bare text.
    // Each is refused with exactly one error.
    for (const std::string bytes : {std::string("<TfrxReport/>"), std::string(), std::string("TfrxReport")}) {
        TfrxReport report;
        EXPECT_FALSE(LoadReportFromBytes(report, bytes));
        ASSERT_EQ(report.Errors.size(), 1u) << bytes;
        EXPECT_EQ(report.Errors[0], "Invalid file format");
    }
}

TEST(ReportLoading, UnknownElementsAndAttributesAreListedAndTheRestIsKept) {
    // The stream holds an unknown attribute on the root, an unknown element wrapping a memo, and a
    // Styles element, beside a valid page and memo.
    const std::string bytes = kHeader +
                              "<TfrxReport Bogus=\"1\"><TfrxReportPage Name=\"Page1\" PaperWidth=\"100\">"
                              "<TfrxMemoView Name=\"Memo1\" Left=\"5\" Text=\"hi\"/><TfrxWidget Name=\"W1\">"
                              "<TfrxMemoView Name=\"Memo2\"/></TfrxWidget></TfrxReportPage><Styles/></TfrxReport>";
    TfrxReport report;
    ASSERT_TRUE(LoadReportFromBytes(report, bytes));
    // Loading still succeeds, and each of the three unknown parts is listed.
    EXPECT_TRUE(HasErrorWith(report, "Bogus")) << ::testing::PrintToString(report.Errors);
    EXPECT_TRUE(HasErrorWith(report, "TfrxWidget"));
    EXPECT_TRUE(HasErrorWith(report, "Styles"));
    EXPECT_FALSE(report.FindObject("Memo2"));  // inside the unknown element
    auto* memo = frxCast<TfrxMemoView>(report.FindObject("Memo1"));
    ASSERT_NE(memo, nullptr);
    // Memo text is kept as lines each ending in CR LF, so "hi" reads back with one CR LF added.
    EXPECT_EQ(memo->Text(), "hi\r\n");
    EXPECT_EQ(memo->Left(), 5);
    auto* page = frxCast<TfrxReportPage>(report.FindObject("Page1"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PaperWidth(), 100);
}

// What a strict XML parser refuses and the files in use hold.
TEST(ReportLoading, ValuesAreReadLeniently) {
    // written is the raw attribute text; text is the memo text expected before the final CR LF
    // that loading adds.
    struct Case {
        std::string written;
        std::string text;
    };
    // A bare ampersand and an unknown entity are kept as written, &#0; gives a NUL byte, numeric
    // references below 32 give control bytes, and raw control bytes pass through unchanged.
    const Case cases[] = {
        {"a & b", "a & b"},
        {"a &amp; b", "a & b"},
        {"x&#0;y", std::string("x\0y", 3)},
        {"&#1;&#31;", "\x01\x1F"},
        {"raw\x01\x02", "raw\x01\x02"},
        {"&lt;b&gt; &quot;q&quot; &#38;", "<b> \"q\" &"},
        {"&unknown;", "&unknown;"},
    };
    for (const Case& c : cases) {
        TfrxReport report;
        ASSERT_TRUE(LoadReportFromBytes(report, kHeader + "<TfrxReport><TfrxReportPage Name=\"Page1\"><TfrxMemoView "
                                                          "Name=\"Memo1\" Text=\"" + c.written + "\"/></TfrxReportPage></TfrxReport>"));
        const TfrxMemoView* memo = FirstMemo(report);
        ASSERT_NE(memo, nullptr) << c.written;
        EXPECT_EQ(memo->Memo().Text(), c.text + "\r\n") << c.written;
    }
}

// The older header without "standalone" marks attribute bytes in the ANSI code page.
TEST(ReportLoading, OlderHeaderDecodesAttributesFromTheAnsiCodePage) {
    // The same body, holding bytes in the ANSI code page, is loaded under both headers with the
    // code page given as the third argument.
    const std::string body = "<TfrxReport><TfrxReportPage Name=\"Page1\"><TfrxMemoView Name=\"Memo1\" "
                             "Text=\"\xC4\xE3\xBA\xC3\"/></TfrxReportPage></TfrxReport>";
    TfrxReport older;
    ASSERT_TRUE(LoadReportFromBytes(older, "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + body, 936));
    EXPECT_EQ(FirstMemo(older)->Memo().Text(), "\xE4\xBD\xA0\xE5\xA5\xBD\r\n");  // 你好

    TfrxReport current;
    ASSERT_TRUE(LoadReportFromBytes(current, kHeader + body, 936));
    // Under the current header the bytes are not taken from the code page, so they do not give
    // that text.
    EXPECT_NE(FirstMemo(current)->Memo().Text(), "\xE4\xBD\xA0\xE5\xA5\xBD\r\n");
}

TEST(ReportLoading, ReferencesResolveByNameOnceTheWholeTreeExists) {
    // Memo1 names MEMO2 in other letter case and names Table1, which comes later in the file; both
    // still resolve, so lookup waits for the whole tree and ignores case here.
    const std::string bytes =
        kHeader +
        "<TfrxReport><TfrxReportPage Name=\"Page1\">"
        "<TfrxMemoView Name=\"Memo1\" FlowTo=\"MEMO2\" DataSet=\"Table1\"/><TfrxMemoView Name=\"Memo2\"/>"
        "<TfrxMemoView Name=\"Memo3\" FlowTo=\"Nobody\"/></TfrxReportPage>"
        "<TfrxDataPage Name=\"Data\"><TfrxADOTable Name=\"Table1\"/></TfrxDataPage></TfrxReport>";
    TfrxReport report;
    ASSERT_TRUE(LoadReportFromBytes(report, bytes));
    auto* memo1 = frxCast<TfrxMemoView>(report.FindObject("Memo1"));
    ASSERT_NE(memo1, nullptr);
    EXPECT_EQ(memo1->FlowTo(), report.FindObject("Memo2"));
    EXPECT_EQ(memo1->DataSet(), report.FindObject("Table1"));
    // A name that matches nothing leaves the reference null and is listed.
    EXPECT_EQ(frxCast<TfrxMemoView>(report.FindObject("Memo3"))->FlowTo(), nullptr);
    EXPECT_TRUE(HasErrorWith(report, "Nobody"));
}

// The data components sit on the report page when saved, and after loading they sit on a data page
// that comes first.
TEST(ReportLoading, DataPageComesFirstAndHoldsTheDataComponents) {
    TfrxReport report;
    auto* page = &report.Add<TfrxReportPage>();
    page->CreateUniqueName();
    auto* first = &page->Add<TfrxADOTable>();
    first->CreateUniqueName();
    auto* memo = &page->Add<TfrxMemoView>();
    memo->SetName("Data");  // the page's usual name is taken
    auto* second = &page->Add<TfrxADOQuery>();
    second->CreateUniqueName();

    TfrxReport loaded;
    ASSERT_TRUE(LoadReportFromBytes(loaded, SaveReportToString(report)));
    // Two pages come back: the data page and Page1.
    ASSERT_EQ(loaded.PagesCount(), 2u);
    auto* dataPage = frxCast<TfrxDataPage>(loaded.Pages(0));
    ASSERT_NE(dataPage, nullptr);
    // The memo already holds the name "Data", so the page is named DataPage1 instead.
    EXPECT_EQ(dataPage->Name(), "DataPage1");
    ASSERT_EQ(dataPage->Objects().size(), 2u);
    // The data components keep the order they had on the report page and are placed at the
    // positions loading gives: the first at left 60, the second at left 124 and top 20.
    EXPECT_EQ(dataPage->Objects()[0]->Name(), first->Name());
    EXPECT_EQ(dataPage->Objects()[1]->Name(), second->Name());
    EXPECT_EQ(dataPage->Objects()[0]->Left(), 60);
    EXPECT_EQ(dataPage->Objects()[1]->Left(), 124);
    EXPECT_EQ(dataPage->Objects()[1]->Top(), 20);
}

TEST(ReportLoading, PasswordIsShiftedBack) {
    TfrxReport report;
    // A password with non-ASCII bytes must come back unchanged after the shift applied while
    // saving is undone while loading.
    report.ReportOptions.Password = "s\xC3\xA9" "cret";
    TfrxReport loaded;
    ASSERT_TRUE(LoadReportFromBytes(loaded, SaveReportToString(report)));
    EXPECT_EQ(loaded.ReportOptions.Password, "s\xC3\xA9" "cret");
}

// No file this system writes holds an empty string; one over a set value is
// refused, so saving and loading again gives the same report.
TEST(ReportLoading, EmptyValueOverASetStringIsListed) {
    TfrxReport report;
    ASSERT_TRUE(LoadReportFromBytes(report, kHeader + "<TfrxReport ScriptLanguage=\"\"><TfrxReportPage Name=\"Page1\">"
                                                      "<TfrxMemoView Name=\"Memo1\" Font.Name=\"\" ParentFont=\"False\"/>"
                                                      "</TfrxReportPage></TfrxReport>"));
    // Both refusals are listed in file order, and the defaults stay: PascalScript and Arial.
    EXPECT_EQ(report.Errors, (std::vector<std::string>{"ScriptLanguage: empty value refused",
                                                       "Font.Name: empty value refused"}));
    EXPECT_EQ(report.ScriptLanguage, "PascalScript");
    EXPECT_EQ(FirstMemo(report)->Font().Name(), "Arial");
    // The saved report holds those defaults, so a second load lists nothing and saves the same
    // bytes.
    const std::string written = SaveReportToString(report);
    TfrxReport loaded;
    ASSERT_TRUE(LoadReportFromBytes(loaded, written));
    EXPECT_TRUE(loaded.Errors.empty()) << ::testing::PrintToString(loaded.Errors);
    EXPECT_EQ(SaveReportToString(loaded), written);
}

// Saving, loading and saving again gives the first bytes plus the data page.
void ExpectReloads(TfrxReport& report) {
    // written is taken before the data page is added; the original then gains the same page
    // loading adds, so both reports save alike.
    const std::string written = SaveReportToString(report);
    frxEnsureDataPage(report);
    TfrxReport loaded;
    ASSERT_TRUE(LoadReportFromBytes(loaded, written));
    EXPECT_TRUE(loaded.Errors.empty()) << ::testing::PrintToString(loaded.Errors);
    EXPECT_EQ(SaveReportToString(loaded), SaveReportToString(report));
}

// Every kind of defined data and nested document comes back.
TEST(ReportLoading, DefinedDataAndNestedDocumentsComeBack) {
    using Fill = std::function<void(TfrxReportPage&)>;
    // Each case fills the page of a fresh report with one object carrying defined data or a nested
    // document.
    const std::pair<const char*, Fill> cases[] = {
        {"bitmap", [](TfrxReportPage& p) { p.Add<TfrxPictureView>().Picture().SetGraphic(TGraphicKind::Bitmap, test::BitmapFile(2, 3)); }},
        {"metafile", [](TfrxReportPage& p) { p.Add<TfrxPictureView>().Picture().SetGraphic(TGraphicKind::Metafile, test::EnhancedMetafileFile(20, 30)); }},
        {"icon", [](TfrxReportPage& p) { p.Add<TfrxPictureView>().Picture().SetGraphic(TGraphicKind::Icon, test::IconFile(16, 16)); }},
        {"jpeg", [](TfrxReportPage& p) { p.Add<TfrxPictureView>().Picture().SetGraphic(TGraphicKind::JPEGImage, test::JpegFile(4, 4)); }},
        {"rich", [](TfrxReportPage& p) { p.Add<TfrxRichView>().RichText = "{\\rtf1 x}"; }},
        {"ole", [](TfrxReportPage& p) { p.Add<TfrxOLEView>().OleContainer().SetObject(1, std::string("st\0rage", 7)); }},
        {"chart", [](TfrxReportPage& p) {
             auto* chart = &p.Add<TfrxChartView>();
             chart->Chart().Series.push_back({});
             chart->Chart().Elevation = 300;
             // The series item's Source1 holds characters that need escaping.
             TfrxSeriesItem& item = chart->SeriesData().Add();
             item.Source1 = "<a&b>";
             item.TopN = 3;
         }},
        {"cross", [](TfrxReportPage& p) {
             auto* cross = &p.Add<TfrxDBCrossView>();
             cross->SetRowLevels(2);
             cross->CellFunctions[0] = TfrxCrossFunction::cfCount;
             cross->RowSort[1] = TfrxCrossSortOrder::soDescending;
             cross->CellMemos()[0]->SetText("cell");
         }},
        {"query", [](TfrxReportPage& p) {
             auto* query = &p.Add<TfrxADOQuery>();
             TStringList sql;
             sql.SetText("select * from t where a = :p and b = :q");
             query->SetSQL(sql);
             query->ParamByName("q").Expression = "1 + 2";
         }},
        {"memo formats", [](TfrxReportPage& p) {
             auto* memo = &p.Add<TfrxMemoView>();
             // Two items each, so the memo writes formats and highlights as collections rather
             // than as single properties.
             memo->Formats().Add().FormatStr = "%2.2f";
             memo->Formats().Add().FormatStr = "dd.mm.yy";
             memo->Highlights().Add().Condition = "Value > 1";
             memo->Highlights().Add().Condition = "Value < 0";
         }},
    };
    for (const auto& [name, fill] : cases) {
        SCOPED_TRACE(name);
        TfrxReport report;
        auto* page = &report.Add<TfrxReportPage>();
        page->CreateUniqueName();
        fill(*page);
        // Objects are named after filling, because the fills add them unnamed.
        for (TfrxComponent* c : page->Objects()) c->CreateUniqueName();
        // Each case also carries one variable, so the Variables element goes through every reload.
        report.Variables.Add().Name = "V1";
        ExpectReloads(report);
    }
}

// Counts and lengths in a file are checked against what the file could fill:
// the value is refused and listed, the rest of the report loads.
TEST(ReportLoading, HostileCountsAndLengthsAreRefused) {
    // Wraps hex text in a PropData attribute.
    const auto hexLength = [](std::string tagAndLength) { return "PropData=\"" + tagAndLength + "\""; };
    struct Case {
        const char* What;
        std::string Element;  // placed on the report page
        const char* Error;
    };
    // Each case puts one oversize or malformed value on the page, and Error is a piece of the
    // message expected.
    const Case cases[] = {
        {"page columns", "", "Columns=\"2000000000\""},
        {"cross-tab levels", "<TfrxDBCrossView Name=\"Cross1\" RowLevels=\"100000\" CellLevels=\"-3\"/>",
         "RowLevels=\"100000\""},
        // "OLE", binary, 0xFFFFFFF0 bytes announced, 2 given.
        {"binary length", "<TfrxOLEView Name=\"Ole1\" " + hexLength("034F4C450AF0FFFFFF4142") + "/>",
         "length beyond the data"},
        // "Parameters", a list holding a list holding a wide string of 0x7FFFFFFF units.
        {"wide string length", "<TfrxADOQuery Name=\"Q1\" " + hexLength("0A506172616D657465727301011200FFFF7F41") + "/>",
         "length beyond the data"},
        {"odd hexadecimal", "<TfrxOLEView Name=\"Ole1\" PropData=\"034F4C450\"/>", "not in hexadecimal"},
        {"property name length", "<TfrxOLEView Name=\"Ole1\" PropData=\"FF4F\"/>", "length beyond the data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The page-columns case puts its value on the page element itself, so its Element is
        // empty.
        const std::string page = std::string(c.What) == "page columns" ? " Columns=\"2000000000\"" : "";
        TfrxReport report;
        ASSERT_TRUE(LoadReportFromBytes(report, kHeader + "<TfrxReport><TfrxReportPage Name=\"Page1\"" + page + ">" +
                                                    c.Element + "<TfrxMemoView Name=\"After\"/></TfrxReportPage></TfrxReport>"));
        EXPECT_TRUE(HasErrorWith(report, c.Error)) << ::testing::PrintToString(report.Errors);
        // The memo placed after the refused value still loads.
        EXPECT_TRUE(report.FindObject("After"));
        auto* page1 = frxCast<TfrxReportPage>(report.FindObject("Page1"));
        ASSERT_NE(page1, nullptr);
        // Columns and column positions stay empty in every case, including the one that asks for
        // 2000000000 columns.
        EXPECT_EQ(page1->Columns(), 0);
        EXPECT_EQ(page1->ColumnPositions.Count(), 0);
        // Only the cross-tab case has Cross1: its levels keep one row level, one cell level and
        // four cell memos although the file asks for 100000 and -3.
        if (auto* cross = frxCast<TfrxDBCrossView>(report.FindObject("Cross1"))) {
            EXPECT_EQ(cross->RowLevels(), 1);
            EXPECT_EQ(cross->CellLevels(), 1);
            EXPECT_EQ(cross->CellMemos().size(), 4u);
        }
    }
}

// A tree nested deeper than any template is cut at a fixed depth; what lies
// below is dropped and listed, and neither reading nor freeing it runs out of stack.
TEST(ReportLoading, ElementsNestedTooDeepAreDroppedAndListed) {
    // Far more levels than the cut, so almost all of them are dropped.
    constexpr int kLevels = 200000;
    std::string nested;
    for (int i = 0; i < kLevels; ++i) nested += "<x>";
    nested += "<y/>";  // unclosed elements end with the document
    TfrxReport report;
    // Neither the nested elements nor TfrxReport are closed before the document ends, and loading
    // still succeeds with the page kept.
    ASSERT_TRUE(LoadReportFromBytes(report, kHeader + "<TfrxReport><TfrxReportPage Name=\"Page1\"/>" + nested));
    EXPECT_TRUE(report.FindObject("Page1"));
    // The dropped count is every nested element, kLevels <x> plus the one <y/>, less the
    // kMaxXmlDepth - 1 kept above the cut.
    EXPECT_TRUE(HasErrorWith(report, std::to_string(kLevels + 1 - int(kMaxXmlDepth - 1)) +
                                         " elements nested deeper than 1000 levels dropped"))
        << ::testing::PrintToString(report.Errors);
}

TEST(ReportLoading, MissingFileRaisesOnlyWhenAsked) {
    TfrxReport report;
    // The last argument chooses between returning false and throwing std::runtime_error for a path
    // that does not exist.
    EXPECT_FALSE(LoadReportFromFile(report, "/nonexistent/x.fr3", false));
    EXPECT_THROW(LoadReportFromFile(report, "/nonexistent/x.fr3", true), std::runtime_error);
}

}  // namespace
}  // namespace frx
