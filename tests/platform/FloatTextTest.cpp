#include "platform/FloatText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <locale>
#include <string>

namespace frx {
namespace {

struct FloatCase {
    double value;
    const char* text;
};

TEST(FloatText, WritesFifteenDigitsPositionalOrScientific) {
    const FloatCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {12.5, "12.5"},
        {3.77953, "3.77953"},
        {-3.77953, "-3.77953"},
        {210, "210"},
        {-0.5, "-0.5"},
        {0.1 + 0.2, "0.3"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-5"},
        {0.000099999, "9.9999E-5"},
        {-1.5e-7, "-1.5E-7"},
        {1e15, "1E15"},
        {1e16, "1E16"},
        {999999999999999.0, "999999999999999"},
        {123456789012345.6, "123456789012346"},
        {99999.99999999999, "100000"},        // rounding carries into a new digit
        {999999999999999.9, "1E15"},          // ... and past the positional limit
        {123456789012345678.0, "1.23456789012346E17"},
        {1.23456789012345e-10, "1.23456789012345E-10"},
        {DBL_MAX, "1.79769313486232E308"},
        {4.9406564584124654e-324, "4.94065645841247E-324"},  // smallest subnormal
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToText(c.value), c.text) << "value " << c.value;
}

TEST(FloatText, ReadsWrittenTextCommaSeparatorAndBlanks) {
    const FloatCase cases[] = {
        {12.5, "12.5"},      {12.5, "12,5"},   {3.77953, "  3.77953\t"}, {1e-5, "1E-5"},
        {-1.5e-7, "-1.5E-7"}, {1e15, "1e15"}, {2, "+2"},                {-0.5, "-0,5"},
        {0, "0"},
    };
    for (const auto& c : cases) {
        const auto v = TextToFloat(c.text);
        ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    }
}

TEST(FloatText, RejectsGarbage) {
    const char* bad[] = {"", "   ", "abc", "1.2.3", "1,234.5", "12.5x", "x12.5", "--1", "+-1", "+", "++1", "1 2", "0x1A", "1E400"};
    for (const char* text : bad) EXPECT_FALSE(TextToFloat(text).has_value()) << '"' << text << '"';
}

// Reading the text back and writing it again gives the same text: what is in a
// file survives a load and save unchanged.
TEST(FloatText, TextIsStableThroughReadAndWrite) {
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        double v;
        std::memcpy(&v, &state, sizeof v);
        if (v != v || v - v != 0) continue;  // NaN, infinities
        const std::string text = FloatToText(v);
        const auto back = TextToFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(FloatToText(*back), text);
    }
}

// A comma-separator locale must not leak into the files.
TEST(FloatText, IgnoresTheGlobalLocale) {
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string text = FloatToText(12.5);
    const auto value = TextToFloat("12.5");
    std::locale::global(previous);
    EXPECT_EQ(text, "12.5");
    EXPECT_EQ(value, 12.5);
}

}  // namespace
}  // namespace frx
