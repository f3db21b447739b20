/*
 * Checks that ParseSourceDateEpoch accepts only plain decimal digits from 0 up to INT64_MAX. It
 * must return nullopt for signs, spaces, fractions, exponents, letters, an empty value, and a
 * value one past INT64_MAX.
 */
#include "cli/SourceDateEpoch.h"

#include <gtest/gtest.h>

#include <string>

namespace frx {
namespace {

TEST(SourceDateEpochTest, TakesPlainDecimalSeconds) {
    EXPECT_EQ(ParseSourceDateEpoch("0"), 0);
    EXPECT_EQ(ParseSourceDateEpoch("1700000000"), 1700000000);
    EXPECT_EQ(ParseSourceDateEpoch("9223372036854775807"), INT64_MAX);
}

TEST(SourceDateEpochTest, RejectsAnythingElse) {
    for (const std::string value : {"", "-1", "+1", " 1", "1 ", "1.5", "1e9", "abc", "9223372036854775808"})
        EXPECT_EQ(ParseSourceDateEpoch(value), std::nullopt) << '"' << value << '"';
}

}  // namespace
}  // namespace frx
