#pragma once
// The code page in which FR2 stored the text of a font.
#include <optional>
#include <string_view>

namespace frx {

struct ConvertOptions;

// The code page of a font character set: 1 (default) the options' ANSI page,
// 255 (OEM) their OEM page, 2 the symbol page, 77 Macintosh, the others the
// Windows page of that set. Throws Fr2Error for a set without a code page.
int CodePageOfCharset(int charset, const ConvertOptions& options);

// Windows draws "<family> CE", "<family> CYR", "<family> Greek", "<family> TUR"
// and "<family> Baltic" in character set 0 as the family in the set of the
// suffix, so their text was typed in that set's code page. Returns that set.
std::optional<int> SubstitutedCharset(std::string_view fontName);

}  // namespace frx
