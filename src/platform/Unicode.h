#pragma once
// Unicode character classes, independent of the process's locale.
#include <string_view>

namespace frx {

// A letter in the sense of identifiers: ASCII letters and any non-ASCII letter.
bool IsLetter(char32_t c);
// Decodes the UTF-8 code point at `pos` and advances it; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& pos);

}  // namespace frx
