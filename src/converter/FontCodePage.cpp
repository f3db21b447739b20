/*
 * Maps FR2 font character sets to the code page their text was stored in, and finds font names
 * whose suffix makes Windows draw them in another set. CodePageOfCharset handles the special sets
 * first and falls back to the table. SubstitutedCharset looks only at the name.
 */
#include "converter/FontCodePage.h"

#include <array>
#include <string>
#include <utility>

#include "converter/Convert.h"
#include "converter/Fr2Error.h"
#include "platform/CodePage.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

constexpr int kMacintoshCodePage = 10000;

// Each Windows character set number is paired with its code page; the table is searched linearly,
// so order does not matter.
constexpr std::array<std::pair<int, int>, 15> kWindowsCharsets = {{
    {0, 1252},    // ANSI
    {128, 932},   // Shift-JIS
    {129, 949},   // Hangul
    {130, 1361},  // Johab
    {134, 936},   // GB2312
    {136, 950},   // Big5
    {161, 1253},  // Greek
    {162, 1254},  // Turkish
    {163, 1258},  // Vietnamese
    {177, 1255},  // Hebrew
    {178, 1256},  // Arabic
    {186, 1257},  // Baltic
    {204, 1251},  // Cyrillic
    {222, 874},   // Thai
    {238, 1250},  // Central European
}};

constexpr std::array<std::pair<std::string_view, int>, 5> kSubstitutionSuffixes = {{
    {" CE", 238},
    {" CYR", 204},
    {" Greek", 161},
    {" TUR", 162},
    {" Baltic", 186},
}};

}  // namespace

int CodePageOfCharset(int charset, const ConvertOptions& options) {
    switch (charset) {
        case 1: return options.AnsiCodePage;
        case 2: return kSymbolCodePage;
        case 77: return kMacintoshCodePage;
        case 255: return options.OemCodePage;
        default:
            for (const auto& [set, codePage] : kWindowsCharsets)
                if (set == charset) return codePage;
            throw Fr2Error("font character set " + std::to_string(charset) + " has no code page");
    }
}

std::optional<int> SubstitutedCharset(std::string_view fontName) {
    for (const auto& [suffix, charset] : kSubstitutionSuffixes) {
        // A name no longer than the suffix, such as " CE" itself, cannot be a family plus a
        // suffix, so it is skipped; the comparison ignores ASCII case, so "Arial ce" yields 238.
        if (fontName.size() <= suffix.size()) continue;
        if (SameTextAscii(fontName.substr(fontName.size() - suffix.size()), suffix)) return charset;
    }
    return std::nullopt;
}

}  // namespace frx
