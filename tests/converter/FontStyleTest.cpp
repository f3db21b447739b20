/*
 * Checks FR2StyleToFontStyles against FR2 style words: bit 0 gives italic, bit 1 bold, bit 2
 * underline and bit 3 strike-out, and every higher bit, including the high byte, is dropped.
 */
#include "converter/FontStyle.h"

#include <gtest/gtest.h>

#include "fr3model/Font.h"

namespace frx {
namespace {

TEST(FR2StyleToFontStyles, SwapsItalicAndBoldAndKeepsTheLowByteOnly) {
    struct Case {
        int word;
        int styles;
    };
    const Case cases[] = {
        {0, 0},
        {1, fsItalic},
        {2, fsBold},
        {3, fsBold | fsItalic},
        {4, fsUnderline},
        {8, fsStrikeOut},
        {15, fsBold | fsItalic | fsUnderline | fsStrikeOut},
        {16, 0},
        {0x0102, fsBold},  // high byte ignored
        {0xFFF0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FR2StyleToFontStyles(c.word), c.styles) << "word " << c.word;
}

}  // namespace
}  // namespace frx
