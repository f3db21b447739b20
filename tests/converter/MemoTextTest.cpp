/*
 * Tests SetMemoTextFromFR2, which turns the stored byte lines of an FR2 memo into the memo's text
 * lines. The bytes are decoded with the code page given by the font's character set or, for some
 * fonts, by the font name. Bracketed FR2 expressions are then rewritten, and a code page taken
 * from a font name is noted once in the current log entry. Each case makes a fresh
 * ConvertStateFixture with a memo on its page, sets the font, then calls the function.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/Fr2Error.h"
#include "converter/MemoText.h"
#include "fr3model/Memo.h"
#include "support/ConvertStateFixture.h"

namespace frx {
namespace {

using Lines = std::vector<std::string>;

// Charset 1 decodes with AnsiCodePage and charset 255 with OemCodePage, so these two settings are
// what the rows marked ANSI and OEM test.
ConvertOptions CyrillicAnsiAndRussianOem() {
    ConvertOptions options;
    options.AnsiCodePage = 1251;
    options.OemCodePage = 866;
    return options;
}

struct MemoCase {
    std::string font;
    int charset;
    std::string bytes;
    std::string text;
};

TEST(MemoTextTest, DecodesWithTheFontCharacterSet) {
    // Apart from charsets 1 and 255, the character set alone fixes the code page. With a stored 0,
    // a font name whose family is followed by a regional suffix picks the code page instead. The
    // font name and charset themselves stay as stored.
    const MemoCase cases[] = {
        {"Arial", 0, "caf\xE9", "café"},
        {"Arial", 1, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},  // the ANSI setting
        {"Terminal", 255, "\x8F", "П"},                      // the OEM setting
        {"Symbol", 2, "\x41", "\xEF\x81\x81"},              // U+F041
        {"Geneva", 77, "\x8E", "é"},
        {"MS Gothic", 128, "\x83\x5B", "ゼ"},
        {"SimSun", 134, "\xD7\xDC\xBC\xC6", "总计"},
        {"Arial", 161, "\xC1\xE8\xDE\xED\xE1", "Αθήνα"},
        {"Arial", 162, "\xDD\xFEt", "İşt"},
        {"Arial", 177, "\xF9\xEC\xE5\xED", "שלום"},
        {"Arial", 186, "\xD0iauliai", "Šiauliai"},
        {"Arial", 204, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
        {"Tahoma", 222, "\xA1", "ก"},
        {"Arial", 238, "pe\xB3na", "pełna"},
        {"Arial CE", 238, "pe\xB3na", "pełna"},
        // fonts Windows draws in another set than the stored 0
        {"Arial CE", 0, "pe\xB3na", "pełna"},
        {"Arial CYR", 0, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
        {"Times New Roman Greek", 0, "\xC1\xE8\xDE\xED\xE1", "Αθήνα"},
        {"Courier New TUR", 0, "\xDD\xFEt", "İşt"},
        {"Arial Baltic", 0, "\xD0iauliai", "Šiauliai"},
        {"ACE", 0, "caf\xE9", "café"},  // no family before the suffix
    };
    for (const MemoCase& c : cases) {
        SCOPED_TRACE(c.font + " " + std::to_string(c.charset));
        test::ConvertStateFixture f(CyrillicAnsiAndRussianOem());
        auto* memo = &f.page->Add<TfrxMemoView>();
        memo->Font().SetName(c.font);
        memo->Font().SetCharset(c.charset);
        SetMemoTextFromFR2(f.state, *memo, {c.bytes});
        EXPECT_EQ(memo->Memo().Lines, Lines{c.text});
        EXPECT_EQ(memo->Font().Name(), c.font);
        EXPECT_EQ(memo->Font().Charset(), c.charset);
    }
}

TEST(MemoTextTest, SubstitutedFontIsNotedOncePerRecord) {
    test::ConvertStateFixture f;
    RecordLogEntry entry;
    f.state.SetEntry(&entry);
    auto* memo = &f.page->Add<TfrxMemoView>();
    memo->Font().SetName("Arial CE");
    memo->Font().SetCharset(0);
    SetMemoTextFromFR2(f.state, *memo, {"pe\xB3na", "\xB3\xB9ka"});
    EXPECT_EQ(memo->Memo().Lines, (Lines{"pełna", "łąka"}));
    ASSERT_EQ(entry.Notes.size(), 1u);
    EXPECT_NE(entry.Notes[0].find("Arial CE"), std::string::npos);
    // The note names the font and the code page used, 1250 for the CE suffix. Two decoded lines
    // still give only one note.
    EXPECT_NE(entry.Notes[0].find("1250"), std::string::npos);

    RecordLogEntry plain;
    f.state.SetEntry(&plain);
    memo->Font().SetName("Arial");
    SetMemoTextFromFR2(f.state, *memo, {"caf\xE9"});
    // A font whose name picks no other code page adds no note.
    EXPECT_TRUE(plain.Notes.empty());
}

TEST(MemoTextTest, CharacterSetWithoutCodePageIsARecordError) {
    for (int charset : {3, 100, 200, 254}) {
        test::ConvertStateFixture f;
        auto* memo = &f.page->Add<TfrxMemoView>();
        memo->Font().SetCharset(charset);
        memo->SetText("before");
        // The error is raised before anything is assigned, so the previous text stays.
        EXPECT_THROW(SetMemoTextFromFR2(f.state, *memo, {"x"}), Fr2Error) << charset;
        EXPECT_EQ(memo->Memo().Lines, Lines{"before"});
    }
}

TEST(MemoTextTest, ExpressionsAreConvertedAcrossLines) {
    struct Case {
        Lines bytes;
        Lines text;
    };
    // REPORTNAME is rewritten only inside brackets on one line; an expression split across lines
    // is kept as stored. An empty last line is kept, and the DialogForm prefix is dropped.
    const Case cases[] = {
        {{"Report: [REPORTNAME]", "", "[PAGE#]"}, {"Report: [Report.ReportOptions.Name]", "", "[PAGE#]"}},
        {{"[IIF(A = 1,", "REPORTNAME, '')]"}, {"[IIF(A = 1,", "REPORTNAME, '')]"}},
        {{"last line empty", ""}, {"last line empty", ""}},
        {{"[DialogForm.Edit1.Text]"}, {"[Edit1.Text]"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        test::ConvertStateFixture f;
        auto* memo = &f.page->Add<TfrxMemoView>();
        SetMemoTextFromFR2(f.state, *memo, c.bytes);
        EXPECT_EQ(memo->Memo().Lines, c.text);
    }
}

TEST(MemoTextTest, DoubleByteTrailBracketIsNoExpression) {
    // In Shift-JIS 0x83 0x5B is one character whose second byte is "[".
    test::ConvertStateFixture f;
    auto* memo = &f.page->Add<TfrxMemoView>();
    memo->Font().SetCharset(128);
    // Decoding comes before the bracket scan, so the trail byte never opens an expression and only
    // the later bracket is rewritten.
    SetMemoTextFromFR2(f.state, *memo, {"\x83\x5BREPORTNAME] [REPORTNAME]"});
    EXPECT_EQ(memo->Memo().Lines, Lines{"ゼREPORTNAME] [Report.ReportOptions.Name]"});
}

}  // namespace
}  // namespace frx
