#pragma once
// A report's password travels in the file shifted by a fixed number of UTF-16
// units, as there is no cipher; loading shifts it back.
#include <string>
#include <string_view>

namespace frx {

std::string frxScramblePassword(std::string_view password);
std::string frxUnscramblePassword(std::string_view scrambled);

}  // namespace frx
