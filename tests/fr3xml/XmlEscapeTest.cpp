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
        {"a\0b"s, "a&#0;b"},
        {"\xE4\xB8\xAD\xE6\x96\x87 \xC3\xA9", "\xE4\xB8\xAD\xE6\x96\x87 \xC3\xA9"},
        {kPad31 + "&", kPad31 + "&#38;"},
        {kPad31 + "&quot;", kPad31 + "&#34;"},
        {kPad31 + "\r\n<>\"", kPad31 + "&#13;&#10;&#60;&#62;&#34;"},
    };
    for (const auto& c : cases) EXPECT_EQ(frxEscapeXML(c.value), c.escaped) << c.value;
}

// U+0000 is a reference below 32 UTF-16 units and a space from 32; the length
// counts UTF-16 units, not bytes.
TEST(XmlEscape, NulDependsOnUtf16Length) {
    const EscapeCase cases[] = {
        {kPad31.substr(1) + "\0"s, kPad31.substr(1) + "&#0;"},            // 31 units
        {kPad31 + "\0"s, kPad31 + " "},                                     // 32 units
        {"\0"s + kPad31 + "\r", " " + kPad31 + "&#13;"},                    // 33 units, NUL first
        {Repeat("\xE4\xB8\xAD", 30) + "\0"s, Repeat("\xE4\xB8\xAD", 30) + "&#0;"},  // 91 bytes, 31 units
        {Repeat(kEmoji, 15) + "\0"s, Repeat(kEmoji, 15) + "&#0;"},                  // 31 units
        {Repeat(kEmoji, 15) + "a\0"s, Repeat(kEmoji, 15) + "a "},                   // 32 units
    };
    for (const auto& c : cases) EXPECT_EQ(frxEscapeXML(c.value), c.escaped);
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
    EXPECT_EQ(frxUnescapeXML(frxEscapeXML("a\0b"s)), "a\0b"s);  // short values keep U+0000
    // "&quot;" is written as the reference of '"', so it reads back as that character.
    EXPECT_EQ(frxUnescapeXML(frxEscapeXML("&quot;")), "\"");
    EXPECT_EQ(frxUnescapeXML(frxEscapeXML(kPad31 + "&quot;")), kPad31 + "\"");
}

}  // namespace
}  // namespace frx
