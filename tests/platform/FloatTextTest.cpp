/*
 * Tests FloatToText and TextToFloat, the conversion between doubles and the text kept in files.
 * Writing must give at most fifteen significant digits, rounded exactly, either positional or with
 * an E exponent. Reading accepts a dot or comma, surrounding blanks and a leading sign, and
 * rejects anything else. Fixed tables check chosen values, while generated values are compared
 * with printf's %.14e through two helpers that reduce both texts to one digits-and-exponent form.
 * Further tests check that text survives a read and rewrite unchanged and that the global locale
 * has no effect.
 */
#include "platform/FloatText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <locale>
#include <string>
#include <vector>

namespace frx {
namespace {

// One value paired with its text, used in both directions: the text FloatToText must write, or a
// text TextToFloat must read back to exactly that value.
struct FloatCase {
    double value;
    const char* text;
};

// -0.0 is written as '0' with no sign. 0.0001 stays positional while 0.00001 becomes '1E-5', and
// 999999999999999 is the largest whole number written positionally, since 1e15 already takes the
// exponent form.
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
        {-999999999999999.0, "-999999999999999"},  // whole numbers: their digits, up to the limit
        {-1e15, "-1E15"},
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

// Rounded digits and exponent of v as printf's exact "%.14e" gives them: the
// reference for values of every kind of shortest form.
std::string ReferenceDigits(double v) {
    // The longest %.14e text, a negative value with a three-digit exponent, takes 22 characters
    // plus the terminator, well within 48.
    char text[48];
    std::snprintf(text, sizeof text, "%.14e", v);
    std::string digits;
    // Example: -123.456 prints as '-1.23456000000000e+02'. The sign is skipped, the point dropped
    // and trailing zeros stripped to '123456', and atoi reads '+02' as 2, giving '123456e2'.
    const char* p = text + (v < 0 ? 1 : 0);
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits + "e" + std::to_string(std::atoi(p + 1));
}

// The same from FloatToText's output, positional or scientific.
std::string WrittenDigits(const std::string& text) {
    // Example: '0.00012345' has no E, so the exponent starts at 0. There is one integer digit, and
    // the first nonzero in '000012345' is at 4, so the exponent becomes 0 + 1 - 1 - 4 = -4, giving
    // '12345e-4', the same as ReferenceDigits gives for that value.
    std::string mantissa = text, digits;
    int exponent = 0;
    if (const std::size_t e = text.find('E'); e != std::string::npos) {
        mantissa = text.substr(0, e);
        exponent = std::stoi(text.substr(e + 1));
    }
    if (!mantissa.empty() && mantissa[0] == '-') mantissa.erase(0, 1);
    const std::size_t point = mantissa.find('.');
    const int integerDigits = static_cast<int>(point == std::string::npos ? mantissa.size() : point);
    for (char c : mantissa)
        if (c != '.') digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    // integerDigits - 1 is the exponent of the leading digit as written, and each zero skipped
    // before the first significant digit lowers it by one.
    exponent += integerDigits - 1 - static_cast<int>(first);
    digits.erase(0, first);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits + "e" + std::to_string(exponent);
}

// Values whose shortest form has up to 15 digits, 16 digits ending in 5 or not,
// 17 digits, roundings that carry, and subnormals.
TEST(FloatText, DigitsAreThoseOfExactRoundingForValuesOfEveryForm) {
    std::vector<double> values = {0.1,
                                  1.000000000000005,  // 16 digits ending in 5: a boundary
                                  1.0000000000000051,
                                  0.30000000000000004,
                                  37.795275590551178,
                                  9.9999999999999995e22,
                                  999999999999999.4,
                                  999999999999999.6,
                                  2.2250738585072014e-308,  // smallest normal
                                  2.2250738585072009e-308,  // largest subnormal
                                  1e-320,
                                  -123.456,
                                  45000.25};
    // A fixed seed makes the xorshift sequence, and so the tested values, the same on every run.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    // Each round adds four kinds of value: a random bit pattern, kept only if finite and nonzero,
    // and a multiple of 1/7 within about ±142857. It also adds a scaled multiple of a thousandth,
    // and an integer of up to fifteen digits times a power of ten from 1e-25 to 1e14, together
    // with its two neighbouring doubles, which probe the rounding boundaries.
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = next();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v) && v != 0) values.push_back(v);
        values.push_back(static_cast<double>(static_cast<std::int64_t>(next() % 2000000) - 1000000) / 7.0);
        values.push_back(static_cast<double>(next() % 100000000) / 1000.0 * 3.7795275590551181);
        const double decimal = static_cast<double>(next() % 1000000000000000u) * std::pow(10.0, static_cast<int>(next() % 40) - 25);
        values.insert(values.end(), {decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e300)});
    }
    int mismatches = 0;
    for (double v : values) {
        // Zero is skipped because WrittenDigits would find no nonzero digit to anchor the
        // exponent; a decimal of 0 and its downward neighbour both give zero here.
        if (v == 0) continue;
        const std::string text = FloatToText(v);
        // Every value is checked, but only the first ten mismatches are reported, so a systematic
        // error does not flood the output.
        if (WrittenDigits(text) != ReferenceDigits(v) && ++mismatches <= 10)
            ADD_FAILURE() << std::setprecision(17) << v << " written as " << text << ", exact digits "
                          << ReferenceDigits(v);
    }
}

// Either ',' or '.' is accepted as the separator, along with blanks around the number and a
// leading '+'. Each text must read back to exactly the listed double.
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
    // '1,234.5' shows that a comma is not taken as a thousands separator. '1E400' fails because it
    // is beyond a double's range, and hexadecimal is not read.
    const char* bad[] = {"", "   ", "abc", "1.2.3", "1,234.5", "12.5x", "x12.5", "--1", "+-1", "+", "++1", "1 2", "0x1A", "1E400"};
    for (const char* text : bad) EXPECT_FALSE(TextToFloat(text).has_value()) << '"' << text << '"';
}

// Reading the text back and writing it again gives the same text: what is in a
// file survives a load and save unchanged.
TEST(FloatText, TextIsStableThroughReadAndWrite) {
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        // Each step is a 64-bit linear congruential update whose raw bits are taken as a double,
        // so values of any exponent appear.
        state = state * 6364136223846793005u + 1442695040888963407u;
        double v;
        std::memcpy(&v, &state, sizeof v);
        // v != v is true only for NaN, and v - v is NaN for an infinity, so both kinds are
        // skipped.
        if (v != v || v - v != 0) continue;  // NaN, infinities
        const std::string text = FloatToText(v);
        const auto back = TextToFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        // The first text may already be rounded to fifteen digits, so back need not equal v; what
        // must hold is that writing back gives the identical text.
        ASSERT_EQ(FloatToText(*back), text);
    }
}

// A comma-separator locale must not leak into the files.
TEST(FloatText, IgnoresTheGlobalLocale) {
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // locale::global returns the locale it replaces, kept here for restoring, and the new locale
    // takes ownership of the facet.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string text = FloatToText(12.5);
    const auto value = TextToFloat("12.5");
    // The previous locale is restored before any check, so later tests run under it whatever these
    // results are.
    std::locale::global(previous);
    EXPECT_EQ(text, "12.5");
    EXPECT_EQ(value, 12.5);
}

}  // namespace
}  // namespace frx
