#include "converter/FontBlock.h"

#include <gtest/gtest.h>

#include "converter/Fr2Stream.h"
#include "fr3model/Font.h"
#include "support/Fr2Builder.h"

namespace frx {
namespace {

// The font name is length-counted in every stream version, the old zero-terminated
// ones included.
TEST(ReadFont, ReadsTheBlockInTheSameLayoutForEveryVersion) {
    for (int version : {21, 22, 25}) {
        SCOPED_TRACE(version);
        test::Fr2Builder b(version);
        b.CountedString("\xC0rial").Int(12).Word(0x0106).Int(0x0000FF).Word(0x01CC).Byte(0x99);
        const auto data = b.Data();
        const CodePageDecoder ansi(1251);
        Fr2Stream s(data, ansi);
        s.SetVersion(version);
        TFont font;
        ReadFont(s, font);
        EXPECT_EQ(font.Name(), "\u0410rial");
        EXPECT_EQ(font.Height(), -16);  // 12 pt at 96 pixels per inch
        EXPECT_EQ(font.Style(), fsBold | fsUnderline);  // FR2 bits 1 and 2; high byte ignored
        EXPECT_EQ(font.Color(), 0x0000FF);
        EXPECT_EQ(font.Charset(), 0xCC);  // the low byte only
        EXPECT_EQ(s.ReadByte(), 0x99);  // nothing more was read
    }
}

}  // namespace
}  // namespace frx
