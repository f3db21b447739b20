#include "platform/FloatText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace frx {

namespace {
constexpr int kSignificantDigits = 15;
}  // namespace

std::string FloatToText(double v) {
    if (v == 0) return "0";  // also -0
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";

    // Scientific with 14 decimals gives the 15 correctly rounded significant digits
    // and the exponent after rounding, e.g. "-1.23450000000000e+02".
    char sci[32];
    const auto res = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific,
                                   kSignificantDigits - 1);
    const std::string_view text(sci, static_cast<std::size_t>(res.ptr - sci));
    const bool negative = text.front() == '-';
    const std::size_t ePos = text.find('e');

    std::string digits;
    for (char c : text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0)))
        if (c != '.') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    int exponent = 0;
    std::string_view expText = text.substr(ePos + 1);
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    std::string out;
    if (negative) out.push_back('-');
    const int count = static_cast<int>(digits.size());
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else if (count <= exponent + 1) {
            out += digits;
            out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
            out.push_back('.');
            out.append(digits, static_cast<std::size_t>(exponent + 1));
        }
    } else {
        out.push_back(digits[0]);
        if (count > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out += std::to_string(exponent);
    }
    return out;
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
