/*
 * Scrambles a password by shifting each UTF-16 unit of its text up by kPasswordShift and
 * unscrambles by shifting down the same amount, converting from and to UTF-8 around the shift.
 */
#include "fr3xml/ReportPassword.h"

#include "platform/TextUtil.h"

namespace frx {

namespace {

constexpr char16_t kPasswordShift = 10;

std::string Shifted(std::string_view text, char16_t by) {
    std::u16string units = Utf8ToUtf16(text);
    for (char16_t& u : units) u = static_cast<char16_t>(u + by);
    return Utf16ToUtf8(units);
}

}  // namespace

std::string frxScramblePassword(std::string_view password) { return Shifted(password, kPasswordShift); }

std::string frxUnscramblePassword(std::string_view scrambled) {
    // Cast to char16_t, -10 becomes 65526; u + 65526 cut back to 16 bits is u - 10.
    return Shifted(scrambled, static_cast<char16_t>(-kPasswordShift));
}

}  // namespace frx
