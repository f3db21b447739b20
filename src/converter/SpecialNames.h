#pragma once
// FR2 report-level names and their FR3 expressions.
#include <string>
#include <string_view>

namespace frx {

// The FR3 expression for a whole expression that is an FR2 special name such as
// "REPORTNAME" (ASCII case-insensitive, no trimming); otherwise the expression.
std::string ConvertSpecialName(std::string_view expression);

}  // namespace frx
