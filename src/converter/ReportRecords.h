#pragma once
// Helpers of the records that describe the report as a whole.
#include <string>
#include <string_view>

namespace frx {

// Decodes two hexadecimal digits per character; an odd last digit is ignored.
std::string HexToString(std::string_view hex);

}  // namespace frx
