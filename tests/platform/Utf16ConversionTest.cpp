/*
 * Checks conversion between UTF-8 and UTF-16 both ways, and Utf16Length, the count of UTF-16 units
 * for a UTF-8 string. Malformed UTF-8 and unpaired surrogates each turn into U+FFFD rather than
 * failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/TextUtil.h"

namespace frx {
namespace {

struct Utf16Case {
    std::string utf8;
    std::u16string utf16;
};

// Embedded NULs are kept, code points above U+FFFF become surrogate pairs, and Utf16Length matches
// the converted length.
TEST(Utf16Conversion, ValidTextConvertsBothWays) {
    const Utf16Case cases[] = {
        {"", u""},
        {"Memo1", u"Memo1"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xC3\xA9", u"\u00E9"},                         // two-byte form
        {"\xE4\xB8\xAD\xE6\x96\x87", u"\u4E2D\u6587"},   // CJK, three-byte form
        {"\xEF\xBF\xBF", u"\uFFFF"},                     // last BMP code point
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},           // U+1F600 as a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},           // U+10FFFF
        {"x\xF0\x90\x80\x80y", u"x\xD800\xDC00y"},       // U+10000
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(Utf16Length(c.utf8), c.utf16.size()) << c.utf8;
    }
}

// The table shows one U+FFFD per byte of a bad sequence. A cut-off E4 B8 gives two, an overlong
// form gives two, an encoded surrogate three, and a code point above U+10FFFF four.
TEST(Utf16Conversion, MalformedUtf8BecomesReplacementCharacters) {
    const Utf16Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\x80z", u"a\uFFFDz"},                       // stray continuation byte
        {"\xE4\xB8", u"\uFFFD\uFFFD"},                 // cut-off sequence
        {"\xE4\xB8z", u"\uFFFD\uFFFDz"},               // sequence broken by an ASCII byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                 // overlong "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},       // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
}

// A lone high or low surrogate, or a low before a high, each become EF BF BD. A valid pair after a
// stray high surrogate still converts normally.
TEST(Utf16Conversion, UnpairedSurrogatesBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D"), fffd);
    EXPECT_EQ(Utf16ToUtf8(u"a\xDE00z"), "a" + fffd + "z");
    EXPECT_EQ(Utf16ToUtf8(u"\xDE00\xD83D"), fffd + fffd);  // wrong order
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D\xD83D\xDE00"), fffd + "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace frx
