#pragma once
// Text form of float property values in FR3 files.
#include <optional>
#include <string>
#include <string_view>

namespace frx {

// 15 significant digits without trailing zeros; positional notation for magnitudes
// from 0.0001 with at most 15 integer digits, else scientific ("1E-5", "-1.5E15").
// The decimal separator is always "." whatever the process locale, so files do not
// depend on the machine that wrote them.
std::string FloatToText(double v);
// The longest text FloatToText gives, with room to spare.
inline constexpr std::size_t kMaxFloatText = 32;
// FloatToText's text written at `out`, which has room for kMaxFloatText
// characters, without a string; returns the end of the text.
char* FormatFloat(double v, char* out);

// Reads FloatToText's output; also accepts "," as the decimal separator (files
// written under other locales) and surrounding blanks. nullopt when the text is
// not a number or does not fit a double.
std::optional<double> TextToFloat(std::string_view s);

}  // namespace frx
