#include "platform/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace frx {

namespace {

constexpr int kSignificantDigits = 15;

// The significant digits and decimal exponent of v, as to_chars writes them in
// scientific form (all digits of the shortest form, or precision + 1).
struct Decimal {
    char Digits[24];
    int Count = 0;
    int Exponent = 0;
};

Decimal ToDecimal(double v, std::optional<int> precision) {
    char sci[32];
    const auto res = precision ? std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, *precision)
                               : std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific);
    const char* ePos = std::find(sci, res.ptr, 'e');
    Decimal d;
    for (const char* p = sci + (v < 0 ? 1 : 0); p < ePos; ++p)
        if (*p != '.') d.Digits[d.Count++] = *p;
    const char* expText = ePos + 1;
    if (*expText == '+') ++expText;
    std::from_chars(expText, res.ptr, d.Exponent);
    return d;
}

// v rounded to 15 significant digits. The shortest form that reads back as v lies
// so close to v that no rounding boundary of the 15th digit falls between them
// (the boundary, being shorter or as short and closer, would have been chosen), so
// rounding its digits rounds v. Only a 16-digit form ending in 5 is itself such a
// boundary, and subnormals are too coarse for the argument: both are rounded from
// the exact value, as to_chars with a precision does.
Decimal RoundedDecimal(double v) {
    const bool subnormal = std::abs(v) < std::numeric_limits<double>::min();
    Decimal d = ToDecimal(v, std::nullopt);
    if (d.Count <= kSignificantDigits && !subnormal) return d;
    const bool onBoundary = d.Count == kSignificantDigits + 1 && d.Digits[kSignificantDigits] == '5';
    if (onBoundary || subnormal) return ToDecimal(v, kSignificantDigits - 1);
    const bool up = d.Digits[kSignificantDigits] >= '5';
    d.Count = kSignificantDigits;
    if (!up) return d;
    int i = d.Count - 1;
    while (i >= 0 && d.Digits[i] == '9') d.Digits[i--] = '0';
    if (i >= 0) {
        ++d.Digits[i];
    } else {
        d.Digits[0] = '1';
        ++d.Exponent;
    }
    return d;
}

}  // namespace

char* FormatFloat(double v, char* out) {
    if (v == 0) {  // also -0
        *out = '0';
        return out + 1;
    }
    // Whole numbers of up to 15 digits, the most common positions and sizes, are
    // their digits.
    if (std::abs(v) < 1e15 && v == static_cast<double>(static_cast<std::int64_t>(v)))
        return std::to_chars(out, out + kMaxFloatText, static_cast<std::int64_t>(v)).ptr;
    if (std::isnan(v)) return std::copy_n("NAN", 3, out);
    if (std::isinf(v)) return v < 0 ? std::copy_n("-INF", 4, out) : std::copy_n("INF", 3, out);

    Decimal d = RoundedDecimal(v);
    while (d.Count > 1 && d.Digits[d.Count - 1] == '0') --d.Count;
    const char* digits = d.Digits;
    const int count = d.Count, exponent = d.Exponent;
    char* o = out;
    if (v < 0) *o++ = '-';
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent < 0) {
            *o++ = '0';
            *o++ = '.';
            o = std::fill_n(o, -exponent - 1, '0');
            o = std::copy_n(digits, count, o);
        } else if (count <= exponent + 1) {
            o = std::copy_n(digits, count, o);
            o = std::fill_n(o, exponent + 1 - count, '0');
        } else {
            o = std::copy_n(digits, exponent + 1, o);
            *o++ = '.';
            o = std::copy_n(digits + exponent + 1, count - exponent - 1, o);
        }
    } else {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            o = std::copy_n(digits + 1, count - 1, o);
        }
        *o++ = 'E';
        o = std::to_chars(o, o + 8, exponent).ptr;
    }
    return o;
}

std::string FloatToText(double v) {
    char buffer[kMaxFloatText];
    return std::string(buffer, FormatFloat(v, buffer));
}

std::optional<double> TextToFloat(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    s = s.substr(first, s.find_last_not_of(kBlanks) - first + 1);

    std::string text(s);
    if (text.front() == '+') {  // from_chars takes no "+"
        text.erase(0, 1);
        if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    }
    for (char& c : text)
        if (c == ',') c = '.';

    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace frx
