/*
 * Tests three steps that turn FR2 view fields held in the conversion state into FR3 object
 * properties. MakeValidName rewrites names into identifiers. ApplyViewAppearance copies band
 * alignment, tag, fill colour and frame colour onto the object. ApplyDisplayFormat unpacks a
 * packed number format into a display format whose decimal separator is decoded through the chosen
 * ANSI code page. Each case builds its own ConvertStateFixture, so view fields set for one case
 * cannot reach the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "converter/ViewRecord.h"
#include "fr3model/Memo.h"
#include "fr3xml/Serializer.h"
#include "support/ConvertStateFixture.h"

namespace frx {
namespace {

// Every character that is not an ASCII letter, digit or underscore becomes one underscore per
// UTF-16 unit; a leading digit is replaced ("1st" to "_st") while later digits stay, and an empty
// name stays empty.
TEST(MakeValidNameTest, ReplacesWhatAnIdentifierCannotHold) {
    const std::pair<std::string, std::string> cases[] = {
        {"Memo1", "Memo1"},
        {"_x9", "_x9"},
        {"", ""},
        {"1st", "_st"},
        {"Total sum", "Total_sum"},
        {"a-b.c", "a_b_c"},
        {"caf\u00E9", "caf_"},     // Latin-1 letters are no ASCII letters
        {"\u00C9t\u00E91", "_t_1"},
        {"\u540D\u79F01", "__1"},  // one underscore per character
        {"\u0141A", "_A"},         // low byte of U+0141 is "A": still replaced
        {"x\U0001F600", "x__"},    // outside the BMP: two UTF-16 units
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(MakeValidName(name), expected) << name;
}

TEST(ViewAppearanceTest, BandAlignmentTagAndFill) {
    struct Case {
        int BandAlign;
        TfrxAlign Align;
    };
    // Values 0 to 5 map in order onto baNone through baBottom; 6 and the out-of-range 8 both give
    // baNone, and 7 gives baClient.
    const Case cases[] = {
        {0, TfrxAlign::baNone},   {1, TfrxAlign::baLeft},  {2, TfrxAlign::baRight},
        {3, TfrxAlign::baCenter}, {4, TfrxAlign::baWidth}, {5, TfrxAlign::baBottom},
        {6, TfrxAlign::baNone},   // FR2 top
        {7, TfrxAlign::baClient},  // FR2 rest
        {8, TfrxAlign::baNone},   // no FR2 alignment: ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.BandAlign);
        test::ConvertStateFixture f;
        f.state.View.BandAlign = c.BandAlign;
        f.state.View.Tag = "tag " + std::to_string(c.BandAlign);
        f.state.View.FillColor = 0x00FF00;
        f.state.View.FrameColor = 0x0000FF;
        auto* memo = &f.page->Add<TfrxMemoView>();
        ApplyViewAppearance(f.state, *memo);
        EXPECT_EQ(memo->Align, c.Align);
        EXPECT_EQ(memo->TagStr(), "tag " + std::to_string(c.BandAlign));
        EXPECT_EQ(memo->FillHolder().Color(), 0x00FF00);
        EXPECT_EQ(memo->Frame().Color(), 0x0000FF);
    }
}

std::uint32_t NumberFormat(unsigned char separator) {
    // Packs four bytes from high to low: 1, 2, 2 and the separator, so a ',' (0x2C) gives
    // 0x0102022C, expected to come out as "%2.2f".
    return 1u << 24 | 2u << 16 | 2u << 8 | separator;  // "%2.2f"
}

TEST(DisplayFormatTest, DecimalSeparatorIsACharacterOfTheAnsiCodePage) {
    struct Case {
        int AnsiCodePage;
        unsigned char Byte;
        std::string Separator;
    };
    const Case cases[] = {
        {1252, ',', ","},
        {1251, '.', "."},
        {1252, 0xB7, "\u00B7"},  // middle dot
        {1252, 0x80, "\u20AC"},  // not the control character U+0080
        {1251, 0xE4, "\u0434"},  // Cyrillic de, not "ä"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.AnsiCodePage << " " << int(c.Byte));
        ConvertOptions options;
        options.AnsiCodePage = c.AnsiCodePage;
        test::ConvertStateFixture f(options);
        f.state.View.Format = NumberFormat(c.Byte);
        auto* memo = &f.page->Add<TfrxMemoView>();
        // The separator byte is decoded as one character of options.AnsiCodePage into UTF-8, so
        // the same byte yields different separators under different code pages.
        ApplyDisplayFormat(f.state, *memo);
        EXPECT_EQ(memo->DisplayFormat().Kind, TfrxFormatKind::fkNumeric);
        EXPECT_EQ(memo->DisplayFormat().FormatStr, "%2.2f");
        EXPECT_EQ(memo->DisplayFormat().DecimalSeparator, c.Separator);
    }
}

TEST(DisplayFormatTest, ZeroSeparatorIsLeftOutAndNoted) {
    test::ConvertStateFixture f;
    RecordLogEntry entry;
    // The entry must be attached before ApplyDisplayFormat runs, or the note about the zero
    // separator has nowhere to land.
    f.state.SetEntry(&entry);
    f.state.View.Format = NumberFormat(0);
    auto* memo = &f.page->Add<TfrxMemoView>();
    ApplyDisplayFormat(f.state, *memo);
    EXPECT_EQ(memo->DisplayFormat().FormatStr, "%2.2f");
    EXPECT_EQ(memo->DisplayFormat().DecimalSeparator, "");
    // A NUL character cannot stand in an XML document, not even as a reference.
    const std::string xml = TfrxXMLSerializer(&f.report).ObjToXML(*memo);
    EXPECT_NE(xml.find("DisplayFormat.FormatStr=\"%2.2f\""), std::string::npos) << xml;
    // With an empty separator the serializer writes no DecimalSeparator attribute at all, while
    // the format string still appears.
    EXPECT_EQ(xml.find("DecimalSeparator"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("&#0;"), std::string::npos) << xml;
    ASSERT_EQ(entry.Notes.size(), 1u);
    EXPECT_NE(entry.Notes[0].find("decimal separator"), std::string::npos) << entry.Notes[0];
}

}  // namespace
}  // namespace frx
