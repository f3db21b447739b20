#include "fr3xml/XmlEscape.h"

#include <gtest/gtest.h>

#include <string>

namespace frx {
namespace {

using namespace std::string_literals;

// 31 ASCII characters: one more makes a value long.
const std::string kPad31 = "0123456789012345678901234567890";
const std::string kEmoji = "\xF0\x9F\x98\x80";  // two UTF-16 units

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct EscapeCase {
    std::string value;
    std::string escaped;
};

TEST(XmlEscape, EscapesSpecialCharacters) {
    const EscapeCase cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"a\r\nb", "a&#13;&#10;b"},
        {"<b>", "&#60;b&#62;"},
        {"say \"hi\"", "say &#34;hi&#34;"},
        {"&quot;", "&#34;"},
        {"x&quot;y&quot;", "x&#34;y&#34;"},
        {"&quo", "&#38;quo"},
        {"a & b", "a &#38; b"},          // escaped in short values too
        {"a &amp; b", "a &#38;amp; b"},
        {"&&quot;", "&#38;&#34;"},
        {"\xE4\xB8\xAD\xE6\x96\x87 \xC3\xA9", "\xE4\xB8\xAD\xE6\x96\x87 \xC3\xA9"},
        {kPad31 + "&", kPad31 + "&#38;"},
        {kPad31 + "&quot;", kPad31 + "&#34;"},
        {kPad31 + "\r\n<>\"", kPad31 + "&#13;&#10;&#60;&#62;&#34;"},
    };
    for (const auto& c : cases) EXPECT_EQ(frxEscapeXML(c.value), c.escaped) << c.value;
}

// XML 1.0 allows no control character but TAB, CR and LF, and neither U+FFFE nor
// U+FFFF, not even as a reference: each becomes a space, at every length, so the
// document stays well-formed.
TEST(XmlEscape, CharactersXmlForbidsBecomeSpaces) {
    const EscapeCase cases[] = {
        {"a\0b"s, "a b"},
        {kPad31 + "\0"s, kPad31 + " "},
        {"\x01", " "},
        {"a\x08" "b\x0B\x0C\x1F", "a b   "},
        {"tab\there", "tab\there"},
        {"\x01\r", " &#13;"},
        {"x\xEF\xBF\xBEy\xEF\xBF\xBF", "x y "},                  // U+FFFE, U+FFFF
        {"\xEF\xBC\x88\xEF\xBF\xBD\xEF\xBF", "\xEF\xBC\x88\xEF\xBF\xBD\xEF\xBF"},  // U+FF08, U+FFFD, a cut sequence
        {Repeat("\xE4\xB8\xAD", 30) + "\x02"s, Repeat("\xE4\xB8\xAD", 30) + " "},
    };
    for (const auto& c : cases) EXPECT_EQ(frxEscapeXML(c.value), c.escaped) << c.value;
    for (const std::string& v : {"a\0b"s, "\x1F"s, "x\xEF\xBF\xBE"s}) EXPECT_TRUE(HasCharacterXmlForbids(v)) << v;
    for (const std::string& v : {"tab\t\r\n"s, "\xEF\xBF\xBD"s, "\xEF\xBF"s}) EXPECT_FALSE(HasCharacterXmlForbids(v)) << v;
}

TEST(XmlEscape, UnescapesReferencesAndKeepsOtherAmpersands) {
    const EscapeCase cases[] = {
        {"plain", "plain"},
        {"&#13;&#10;", "\r\n"},
        {"&#34;&#38;&#60;&#62;", "\"&<>"},
        {"&quot;&amp;&lt;&gt;", "\"&<>"},
        {"&#0;", "\0"s},
        {"&#38;amp;", "&amp;"},
        {"&#20013;&#25991;", "\xE4\xB8\xAD\xE6\x96\x87"},
        {"&#55357;&#56832;", kEmoji},  // surrogate pair
        {"a & b", "a & b"},
        {"&", "&"},
        {"&amp", "&amp"},
        {"&apos;", "&apos;"},
        {"&#;", "&#;"},
        {"&#12", "&#12"},
        {"&#x41;", "&#x41;"},
        {"&#-1;", "&#-1;"},
        {"&#1114112;", "&#1114112;"},      // above U+10FFFF
        {"&#99999999999;", "&#99999999999;"},
        {"&#55357;", "&#55357;"},          // unpaired surrogates stay as written
        {"&#56832;&#55357;", "&#56832;&#55357;"},
        {"&&#65;", "&A"},
    };
    for (const auto& c : cases) EXPECT_EQ(frxUnescapeXML(c.value), c.escaped) << c.value;
}

TEST(XmlEscape, ValuesSurviveARoundTripAtBothLengths) {
    const std::string values[] = {
        "a &amp; b", "x\r\ny", "&#38;", "&#34;", "&lt;tag&gt; & \"q\"", "\xE4\xB8\xAD\xE6\x96\x87\xE6\x8A\xA5\xE8\xA1\xA8",
        kEmoji + "&" + kEmoji, "",
    };
    for (const auto& v : values) {
        EXPECT_EQ(frxUnescapeXML(frxEscapeXML(v)), v) << v;
        EXPECT_EQ(frxUnescapeXML(frxEscapeXML(kPad31 + v)), kPad31 + v) << v;
    }
    // "&quot;" is written as the reference of '"', so it reads back as that character.
    EXPECT_EQ(frxUnescapeXML(frxEscapeXML("&quot;")), "\"");
    EXPECT_EQ(frxUnescapeXML(frxEscapeXML(kPad31 + "&quot;")), kPad31 + "\"");
}

}  // namespace
}  // namespace frx
