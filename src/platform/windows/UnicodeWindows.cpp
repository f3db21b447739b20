// Character classes from Windows' own tables.
#include <windows.h>

#include "platform/Unicode.h"

namespace frx {

bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // The ANSI code pages reach no character beyond the first plane.
    if (c > 0xFFFF) return true;
    const wchar_t unit = static_cast<wchar_t>(c);
    WORD type = 0;
    return GetStringTypeW(CT_CTYPE1, &unit, 1, &type) && (type & C1_ALPHA) != 0;
}

}  // namespace frx
