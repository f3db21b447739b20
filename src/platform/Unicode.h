#pragma once
// Unicode character classes, independent of the process's locale.
#include <string_view>

namespace frx {

// A letter in the sense of identifiers: ASCII letters and any non-ASCII letter.
bool IsLetter(char32_t c);

}  // namespace frx
