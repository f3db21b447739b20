/*
 * Tests the rewriting of FR2 expressions into FR3 form. FindBracketedExpression finds one
 * bracketed expression and its matching close, skipping brackets inside quotes and inside nested
 * pairs. ConvertSpecialName maps a whole special name. ConvertBracketedExpressions and
 * ConvertBareExpressions walk a text, pass each expression they find to the conversion and splice
 * the result back in. The fixture builds a TestApplication with two forms whose tables are wrapped
 * under other names, so references to those tables can be rewritten through a ReportNameScope.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "converter/BracketedExpression.h"
#include "converter/ComponentPath.h"
#include "converter/Expressions.h"
#include "converter/SpecialNames.h"
#include "fr3model/Report.h"
#include "support/TestApplication.h"

namespace frx {
namespace {

using test::TestApplication;

TEST(FindBracketedExpressionTest, FindsTheMatchingBracket) {
    struct Case {
        std::string text;
        std::size_t start;
        std::optional<std::string> inner;  // none: no expression found
    };
    // Start is where the search begins and must be an opening bracket. A quote of either kind
    // hides brackets until the same kind of quote closes it, and the other kind inside it is plain
    // text. Nested brackets are counted, so "[a[b]c] [d]" ends at the bracket that balances the
    // opening one.
    const Case cases[] = {
        {"[a]", 0, "a"},
        {"[]", 0, ""},
        {"x [a] y", 2, "a"},
        {"x [a] y", 0, std::nullopt},  // not at a bracket
        {"[a[b]c] [d]", 0, "a[b]c"},
        {"['a]b']", 0, "'a]b'"},
        {R"(["a]b"])", 0, R"("a]b")"},
        {R"(["it's"] x])", 0, R"("it's")"},  // an apostrophe inside double quotes is text
        {R"(['say "x]'])", 0, R"('say "x]')"},
        {"['[']", 0, "'['"},
        {"[abc", 0, std::nullopt},
        {"[a[b]", 0, std::nullopt},
        {"[a'b]", 0, std::nullopt},  // the quote never closes
        {"[", 0, std::nullopt},
        {"", 0, std::nullopt},
        {"[a]", 3, std::nullopt},
        {"[名称]", 0, "名称"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto found = FindBracketedExpression(c.text, c.start);
        ASSERT_EQ(found.has_value(), c.inner.has_value());
        if (!found) continue;
        EXPECT_EQ(found->Start, c.start);
        // End is the index of the closing bracket. For "x [a] y" from 2 it is 2 + 1 + 1 = 4. It
        // counts bytes, so a multi-byte name moves it further.
        EXPECT_EQ(found->End, c.start + c.inner->size() + 1);
        EXPECT_EQ(c.text[found->End], ']');
        EXPECT_EQ(found->Inner, *c.inner);
    }
}

TEST(SpecialNameTest, WholeExpressionIgnoringCase) {
    const std::pair<std::string, std::string> cases[] = {
        {"REPORTCOMMENT", "Report.ReportOptions.Description"},
        {"ReportName", "Report.ReportOptions.Name"},
        {"reportautor", "Report.ReportOptions.Author"},
        {"VMAJOR", "Report.ReportOptions.VersionMajor"},
        {"vminor", "Report.ReportOptions.VersionMinor"},
        {"VRelease", "Report.ReportOptions.VersionRelease"},
        {"VBUILD", "Report.ReportOptions.VersionBuild"},
        {"REPORTDATE", "Report.ReportOptions.CreateDate"},
        {"REPORTLASTCHANGE", "Report.ReportOptions.LastChange"},
        {"CurY", "Engine.CurY"},
        {"FreeSpace", "Engine.FreeSpace"},
        {"FINALPASS", "Engine.FinalPass"},
        {"PAGEHEIGHT", "Engine.PageHeight"},
        {"PAGEWIDTH", "Engine.PageWidth"},
        {" REPORTNAME", " REPORTNAME"},
        {"REPORTNAME ", "REPORTNAME "},
        {"REPORTNAME + 1", "REPORTNAME + 1"},
        {"PAGE#", "PAGE#"},
        {"COLUMN#", "COLUMN#"},
        {"", ""},
    };
    // The match is on the whole text, ignoring case. A surrounding space or extra operands leave
    // the text as it is, and PAGE# and COLUMN# have no mapping.
    for (const auto& [fr2, fr3] : cases) EXPECT_EQ(ConvertSpecialName(fr2), fr3) << fr2;
}

// Form1 holds the report and owns Table1, which Orders wraps; DataModule1 owns
// ADOTable1, which C wraps.
class ExpressionsTest : public ::testing::Test {
protected:
    ExpressionsTest() {
        TfrxComponent& form = app.AddForm("Form1");
        // The report is held by Form1. As the cases below show, Table1 on the same form is found
        // by its bare name, while ADOTable1 needs its module prefix.
        app.Hold(report, form);
        app.AddWrapper("Orders", &app.AddTable(form, "Table1", {"Amount"}));
        TfrxComponent& module = app.AddForm("DataModule1");
        app.AddWrapper("C", &app.AddTable(module, "ADOTable1", {"Name"}));
    }

    // Each helper converts a copy of the text in place, through a scope over this report and
    // application, and returns the copy.
    std::string Bracketed(std::string text) const {
        ConvertBracketedExpressions(ReportNameScope(report, app), text);
        return text;
    }
    std::string Bare(std::string text) const {
        ConvertBareExpressions(ReportNameScope(report, app), text);
        return text;
    }

    TfrxReport report;
    TestApplication app;
};

TEST_F(ExpressionsTest, RewritesBracketedExpressions) {
    // Each expression is replaced in the text, and the search carries on after the replacement
    // whatever its length. Table1 becomes its wrapper Orders, DataModule1.ADOTable1 becomes C, and
    // dialog prefixes are dropped ignoring case. An unknown owner such as Nope stays. An unmatched
    // bracket ends the scan and leaves the rest of the text as it was.
    const std::pair<std::string, std::string> cases[] = {
        {"no expressions", "no expressions"},
        {"[]", "[]"},
        {"[REPORTNAME]", "[Report.ReportOptions.Name]"},
        {"[reportname]", "[Report.ReportOptions.Name]"},
        {"[ REPORTNAME]", "[ REPORTNAME]"},
        {"[REPORTNAME ]", "[REPORTNAME ]"},
        {"Page [PAGE#] of [TOTALPAGES]", "Page [PAGE#] of [TOTALPAGES]"},
        // side by side: the second is found after a longer replacement
        {"[CURY][VMAJOR]", "[Engine.CurY][Report.ReportOptions.VersionMajor]"},
        // ... and after a shorter one
        {R"([DataModule1.ADOTable1."Name"] [REPORTNAME])", R"([C."Name"] [Report.ReportOptions.Name])"},
        {R"(Total: [Table1."Amount"])", R"(Total: [Orders."Amount"])"},
        // converted only as a whole: the inner reference stays
        {R"([SUM([Table1."Amount"])])", R"([SUM([Table1."Amount"])])"},
        {"[IIF(A = ']', 1, 2)] [REPORTNAME]", "[IIF(A = ']', 1, 2)] [Report.ReportOptions.Name]"},
        {R"([IIF(A = "]'", 1, 2)] [REPORTNAME])", R"([IIF(A = "]'", 1, 2)] [Report.ReportOptions.Name])"},
        {"[DialogForm.Edit1.Text]", "[Edit1.Text]"},
        {"[dialogform.Edit1.Text]", "[Edit1.Text]"},
        {"[Nope.\"Amount\"]", "[Nope.\"Amount\"]"},
        // an unmatched bracket leaves the rest of the text as it is
        {"[REPORTNAME] [abc", "[Report.ReportOptions.Name] [abc"},
        {"[abc [REPORTNAME]", "[abc [REPORTNAME]"},
        {"[REPORTNAME] ['x]", "[Report.ReportOptions.Name] ['x]"},
        {"text [", "text ["},
        {"[", "["},
        {"", ""},
        // multi-byte text around and inside expressions stays whole
        {"总计：[REPORTNAME]元", "总计：[Report.ReportOptions.Name]元"},
        {"Итого [VMINOR] руб.", "Итого [Report.ReportOptions.VersionMinor] руб."},
        {"[名称] [REPORTNAME]", "[名称] [Report.ReportOptions.Name]"},
        {"[名称", "[名称"},
        {"名[", "名["},
        // an expression across a line break
        {"[REPORTNAME]\r\n[IIF(A,\r\n1, 2)]\r\n", "[Report.ReportOptions.Name]\r\n[IIF(A,\r\n1, 2)]\r\n"},
    };
    for (const auto& [fr2, fr3] : cases) EXPECT_EQ(Bracketed(fr2), fr3) << fr2;
}

TEST_F(ExpressionsTest, BareExpressionsLoseTheirBrackets) {
    // Bare text loses the brackets around each converted expression. An empty pair disappears, and
    // an unmatched bracket stays as written.
    const std::pair<std::string, std::string> cases[] = {
        {"[REPORTNAME] = 'x'", "Report.ReportOptions.Name = 'x'"},
        {R"([Table1."Amount"] > 0)", R"(Orders."Amount" > 0)"},
        {"[Value] > [PAGE#]", "Value > PAGE#"},
        {"[]x", "x"},
        {"[a] [b", "a [b"},
        {"plain", "plain"},
    };
    for (const auto& [fr2, fr3] : cases) EXPECT_EQ(Bare(fr2), fr3) << fr2;
}

TEST_F(ExpressionsTest, ChangedReferenceWinsOverSpecialName) {
    // Both conversions see the expression as given: a dropped dialog prefix
    // hides the special name behind it.
    const NameScope scope = ReportNameScope(report, app);
    EXPECT_EQ(ConvertExpression(scope, "DialogForm.REPORTNAME"), "REPORTNAME");
    // A plain special name, with no reference to change, still converts.
    EXPECT_EQ(ConvertExpression(scope, "VRELEASE"), "Report.ReportOptions.VersionRelease");
}

TEST_F(ExpressionsTest, WithoutApplicationOnlySpecialNamesAndDialogPrefixesChange) {
    std::string text = R"([Table1."Amount"] [REPORTNAME] [DialogForm.Edit1.Text])";
    // With NoGlobalComponents in place of the application, Table1 is not rewritten, while the
    // special name and the dialog prefix still are.
    const NoGlobalComponents none;
    ConvertBracketedExpressions(ReportNameScope(report, none), text);
    EXPECT_EQ(text, R"([Table1."Amount"] [Report.ReportOptions.Name] [Edit1.Text])");
}

TEST_F(ExpressionsTest, FailingApplicationLookUpIsAnError) {
    // A failed lookup is not treated as no match: EClassNotFound reaches the caller instead of the
    // reference being left unchanged.
    app.FailLookups = true;
    EXPECT_THROW(Bracketed(R"([Table1."Amount"])"), EClassNotFound);
}

}  // namespace
}  // namespace frx
