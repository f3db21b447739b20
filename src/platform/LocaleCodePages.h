#pragma once
// The Windows ANSI and OEM code pages that go with a POSIX locale name.
#include <string_view>

namespace frx {

struct LocaleCodePages {
    int Ansi;
    int Oem;
};

// From a locale name such as "zh_CN.UTF-8", "ru_RU", "sr_RS@latin", "C" or "":
// language and territory decide; the character set part is ignored. Unknown
// languages get the Western pages (1252, 850).
LocaleCodePages CodePagesForLocale(std::string_view localeName);

// The OEM code page that goes with an ANSI code page.
int OemCodePageFor(int ansiCodePage);

// The user's code pages: on POSIX systems those of the first non-empty of
// LC_ALL, LC_CTYPE and LANG; on Windows the system's own ANSI and OEM pages.
LocaleCodePages CodePagesFromEnvironment();

}  // namespace frx
