#pragma once
// Escaping of FR3 attribute values and its inverse.
#include <string>
#include <string_view>

#include "platform/ByteSink.h"

namespace frx {

// CR, LF, '"', '<', '>' and '&' become "&#13;" "&#10;" "&#34;" "&#60;" "&#62;" "&#38;",
// and "&quot;" becomes "&#34;". Characters XML 1.0 does not allow (U+0000 to
// U+001F but TAB, CR and LF; U+FFFE, U+FFFF) become a space, so that every
// document reads back. Everything else, non-ASCII included, is copied unchanged. A lone '&' is escaped at every length: left bare, a value
// such as "a &amp; b" would read back as "a & b".
std::string frxEscapeXML(std::string_view value);
// The same written to `out`; true when some character was written as a space.
bool WriteEscapedXML(ByteSink& out, std::string_view value);

// Whether frxEscapeXML writes a space for some character of `value`.
bool HasCharacterXmlForbids(std::string_view value);

// "&#<decimal>;" becomes that character (a pair of surrogate references one
// character), "&quot;" "&amp;" "&lt;" "&gt;" their characters; any other '&' stays.
std::string frxUnescapeXML(std::string_view text);

}  // namespace frx
