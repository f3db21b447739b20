#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace frx {
namespace {

struct DecodeCase {
    int codePage;
    std::string bytes;
    std::string utf8;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << "page " << c.codePage << " -> " << c.utf8; }

class CodePageDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(CodePageDecodeTest, DecodesToUtf8) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(CodePageDecoder(c.codePage).Decode(c.bytes), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    RealText, CodePageDecodeTest,
    testing::Values(DecodeCase{936, "\xD6\xD0\xCE\xC4", "中文"},
                    DecodeCase{936, "ID: \xD6\xD0\xCE\xC4\r\n", "ID: 中文\r\n"},
                    DecodeCase{950, "\xA4\xA4\xA4\xE5", "中文"},
                    DecodeCase{932, "\x93\xFA\x96\x7B", "日本"},
                    DecodeCase{949, "\xC7\xD1", "한"},
                    DecodeCase{1250, "pe\xB3na", "pełna"},
                    DecodeCase{1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
                    DecodeCase{1252, "caf\xE9 \x80 5", "café € 5"},
                    DecodeCase{866, "\x8F\xE0\xA8\xA2\xA5\xE2", "Привет"},
                    DecodeCase{10000, "\x8E", "é"},
                    DecodeCase{720, "\xA0\xA1 \x82", "بة é"},
                    DecodeCase{65001, "\xE4\xB8\xAD", "中"},
                    // a character CP1258 holds back for a combining mark must still come out
                    DecodeCase{1258, "Vi\xEA", "Viê"},
                    DecodeCase{1252, "", ""}));

// Each byte that starts no valid character becomes U+FFFD; the text after it survives.
INSTANTIATE_TEST_SUITE_P(
    BadBytes, CodePageDecodeTest,
    testing::Values(DecodeCase{936, "\xD6", "\uFFFD"},                          // lead byte cut off at the end
                    DecodeCase{936, "A\xD6\xD0\xCE", "A中\uFFFD"},
                    DecodeCase{936, "\xD6\x20" "B", "\uFFFD B"},                // lead byte with a bad trail byte
                    DecodeCase{936, "\xFF\xD6\xD0", "\uFFFD中"},                // never a lead byte
                    DecodeCase{932, "\x82\x20\x82\xA0", "\uFFFD あ"},
                    DecodeCase{949, "\xC7", "\uFFFD"},
                    DecodeCase{949, "\xA2\xE8", "\uFFFD"},                   // glibc steps past it, then rejects it
                    DecodeCase{950, "\xA4", "\uFFFD"},
                    DecodeCase{65001, "a\xE4\xB8" "b", "a\uFFFD\uFFFDb"},       // truncated sequence
                    DecodeCase{65001, "\xC0\xAF", "\uFFFD\uFFFD"},              // overlong form
                    DecodeCase{1258, "\xEA\x81x", "ê\uFFFDx"}));                // held-back character comes first

TEST(CodePageDecoder, SymbolPageMapsBytesToPrivateUseAndKeepsControls) {
    const CodePageDecoder symbol(kSymbolCodePage);
    EXPECT_EQ(symbol.Decode("A\r\n\x20\xFF\t"), "\uF041\r\n\uF020\uF0FF\t");
    EXPECT_EQ(symbol.Encode("\uF041\r\n\uF020\uF0FF\t"), "A\r\n\x20\xFF\t");
    EXPECT_EQ(symbol.Encode("\u4E2D"), "?");
}

TEST(CodePageDecoder, LongTextIsDecodedCompletely) {
    std::string bytes;
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        bytes += "\xD6\xD0\xCE\xC4 ";
        expected += "中文 ";
    }
    bytes += "\x81";  // a cut-off character at the very end
    expected += "\uFFFD";
    EXPECT_EQ(CodePageDecoder(936).Decode(bytes), expected);
}

// ASCII text skips the converter; the result must be the one the converter gives,
// also on pages that give ASCII bytes another meaning.
TEST(CodePageDecoder, AsciiTextDecodesAsWithinMixedText) {
    const std::string ascii = "C:\\data 100% ~";
    for (int page : {936, 932, 949, 950, 1250, 1251, 1252, 1361, 864, 437, 720, 10000, 65001}) {
        SCOPED_TRACE(page);
        const CodePageDecoder decoder(page);
        const std::string mixed = ascii + "\xB0\xA1";
        const std::string decodedMixed = decoder.Decode(mixed);
        const std::string decodedAscii = decoder.Decode(ascii);
        EXPECT_EQ(decodedMixed.substr(0, decodedAscii.size()), decodedAscii);
        EXPECT_EQ(decoder.Encode(decodedAscii), ascii);
    }
}

struct EncodeCase {
    int codePage;
    std::string utf8;
    std::string bytes;
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << "page " << c.codePage << " <- " << c.utf8; }

class CodePageEncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(CodePageEncodeTest, EncodesBestEffort) {
    const EncodeCase& c = GetParam();
    EXPECT_EQ(CodePageDecoder(c.codePage).Encode(c.utf8), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodePageEncodeTest,
    testing::Values(EncodeCase{936, "中文", "\xD6\xD0\xCE\xC4"},
                    EncodeCase{1250, "pełna", "pe\xB3na"},
                    EncodeCase{1251, "Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
                    EncodeCase{1251, "a中b", "a?b"},                  // missing from the page
                    EncodeCase{1252, "€ 😀 x", "\x80 ? x"},           // four-byte character: one '?'
                    EncodeCase{1252, "a\xFF" "b\xE4", "a?b?"},         // malformed UTF-8
                    EncodeCase{720, "بة é中", "\xA0\xA1 \x82?"},
                    EncodeCase{65001, "中", "\xE4\xB8\xAD"}));

// The user-defined rows of 936, 949 and 950, and the codes GBK leaves unassigned,
// map to the Private Use Area as on Windows, both ways: the two bytes stay one character.
class PrivateUseTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(PrivateUseTest, MapsAsWindowsDoesBothWays) {
    const DecodeCase& c = GetParam();
    const CodePageDecoder decoder(c.codePage);
    EXPECT_EQ(decoder.Decode(c.bytes), c.utf8);
    EXPECT_EQ(decoder.Encode(c.utf8), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrivateUseTest,
    testing::Values(DecodeCase{936, "\xAA\xA1", "\uE000"},              // first user-defined area
                    DecodeCase{936, "\xFE\xFE", "\uE4C5"},              // end of the second
                    DecodeCase{936, "\xA1\x40", "\uE4C6"},              // third, low trail bytes
                    DecodeCase{936, "\xA1\x80", "\uE505"},              // past the missing 0x7F
                    DecodeCase{936, "\xA7\xA0", "\uE765"},
                    DecodeCase{936, "\xA2\xAB", "\uE766"},              // unassigned codes, in order
                    DecodeCase{936, "\xA8\xBC", "\uE7C7"},
                    DecodeCase{936, "\xD7\xFA", "\uE810"},
                    DecodeCase{936, "\xFE\x80", "\uE844"},
                    DecodeCase{936, "\xFE\xA0", "\uE864"},
                    DecodeCase{936, "A\xAA\xA1\xD6\xD0\xA1\x40" "B", "A\uE000中\uE4C6B"},
                    DecodeCase{949, "\xC9\xA1", "\uE000"},
                    DecodeCase{949, "\xFE\xFE", "\uE0BB"},
                    DecodeCase{949, "a\xFE\xA1\xC7\xD1", "a\uE05E한"},
                    DecodeCase{950, "\xFA\x40", "\uE000"},
                    DecodeCase{950, "\xFA\xA1", "\uE03F"},               // past the gap in trail bytes
                    DecodeCase{950, "\xFE\xFE", "\uE310"},
                    DecodeCase{950, "\x8E\x40", "\uE311"},
                    DecodeCase{950, "\x81\x40", "\uEEB8"},
                    DecodeCase{950, "\x8D\xFE", "\uF6B0"},
                    DecodeCase{950, "\xA4\xA4\x81\x40", "中\uEEB8"}));

TEST(CodePageDecoder, UnknownCodePageIsRejectedByNumber) {
    for (int page : {0, -1, 12345, 1259}) {
        try {
            CodePageDecoder decoder(page);
            ADD_FAILURE() << "code page " << page << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(page)), std::string::npos) << e.what();
        }
    }
}

TEST(CodePages, CreatesEachDecoderOnceAndSurvivesBadNumbers) {
    CodePages pages;
    const CodePageDecoder& first = pages.Get(1251);
    EXPECT_THROW(pages.Get(4711), std::invalid_argument);
    const CodePageDecoder& again = pages.Get(1251);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.CodePage(), 1251);
    EXPECT_EQ(pages.Get(936).Decode("\xD6\xD0"), "中");
    EXPECT_EQ(first.Decode("\xCF"), "П");
}

}  // namespace
}  // namespace frx
