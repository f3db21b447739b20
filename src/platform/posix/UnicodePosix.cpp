#include "platform/Unicode.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace frx {

namespace {
// A private C.UTF-8 locale object: classification does not depend on (or
// change) the process's global locale, and is safe from any thread.
locale_t Utf8Locale() {
    static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return loc;
}
}  // namespace

bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (locale_t loc = Utf8Locale()) return iswalpha_l(static_cast<wint_t>(c), loc) != 0;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFD;
}

}  // namespace frx
