#pragma once
// Small text helpers over UTF-8 strings.
#include <cstddef>
#include <string>
#include <string_view>

namespace frx {

// Equal ignoring ASCII letter case.
bool SameTextAscii(std::string_view a, std::string_view b);
// A hash under which texts SameTextAscii finds equal are equal.
std::size_t HashTextAscii(std::string_view s);
std::string UpperAscii(std::string_view s);
std::string LowerAscii(std::string_view s);
// Nothing but blanks in the platform's sense: spaces and control characters.
bool IsBlank(std::string_view s);
// Length in UTF-16 code units of a UTF-8 string.
std::size_t Utf16Length(std::string_view utf8);
// At most the first `units` UTF-16 code units of a UTF-8 string, as the
// platform cuts its strings; never splits a UTF-8 sequence.
std::string Utf16Prefix(std::string_view utf8, std::size_t units);

// Conversions between UTF-8 and UTF-16. Malformed input (a bad UTF-8 sequence,
// an unpaired surrogate) becomes U+FFFD instead of failing, so any byte string
// can be written.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// Decodes the code point at `pos` and advances it; a malformed sequence (bad lead,
// missing continuation, overlong form, surrogate, above U+10FFFF) consumes one
// byte and yields U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& pos);
// Appends the UTF-8 form of a code point (U+FFFD for surrogates and values above U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace frx
