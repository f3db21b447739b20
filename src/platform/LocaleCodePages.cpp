/*
 * Maps a POSIX-style locale name to the Windows ANSI and OEM code pages usual for its language.
 * CodePagesForLocale splits the name into language, territory and modifier and lowercases each
 * part. AnsiPageFor then chooses the ANSI page: Chinese by territory, Serbian and Uzbek by
 * modifier, other languages from kLanguagePages, and 1252 for any language not listed.
 * OemCodePageFor derives the OEM page from that ANSI page.
 */
#include "platform/LocaleCodePages.h"

#include <algorithm>
#include <array>
#include <string>

namespace frx {

namespace {

// One row of the lookup table, pairing a lowercase language code with its ANSI page.
struct LanguagePage {
    std::string_view language;
    int ansi;
};

// ISO 639 language codes by the Windows ANSI page of their usual script.
constexpr std::array kLanguagePages = {
    LanguagePage{"ja", 932}, LanguagePage{"ko", 949},
    // Cyrillic
    LanguagePage{"ru", 1251}, LanguagePage{"uk", 1251}, LanguagePage{"be", 1251}, LanguagePage{"bg", 1251},
    LanguagePage{"mk", 1251}, LanguagePage{"sr", 1251}, LanguagePage{"kk", 1251}, LanguagePage{"ky", 1251},
    LanguagePage{"tt", 1251}, LanguagePage{"mn", 1251}, LanguagePage{"ba", 1251}, LanguagePage{"tg", 1251},
    LanguagePage{"cv", 1251}, LanguagePage{"os", 1251}, LanguagePage{"sah", 1251},
    // Central European
    LanguagePage{"pl", 1250}, LanguagePage{"cs", 1250}, LanguagePage{"sk", 1250}, LanguagePage{"hu", 1250},
    LanguagePage{"sl", 1250}, LanguagePage{"hr", 1250}, LanguagePage{"ro", 1250}, LanguagePage{"sq", 1250},
    LanguagePage{"bs", 1250}, LanguagePage{"hsb", 1250}, LanguagePage{"dsb", 1250}, LanguagePage{"tk", 1250},
    LanguagePage{"el", 1253},
    LanguagePage{"tr", 1254}, LanguagePage{"az", 1254}, LanguagePage{"uz", 1254},
    LanguagePage{"he", 1255}, LanguagePage{"iw", 1255}, LanguagePage{"yi", 1255},
    LanguagePage{"ar", 1256}, LanguagePage{"fa", 1256}, LanguagePage{"ur", 1256}, LanguagePage{"ps", 1256},
    LanguagePage{"ug", 1256}, LanguagePage{"sd", 1256}, LanguagePage{"ckb", 1256},
    LanguagePage{"lt", 1257}, LanguagePage{"lv", 1257}, LanguagePage{"et", 1257},
    LanguagePage{"vi", 1258},
    LanguagePage{"th", 874},
};

}  // namespace

// This depends only on the ANSI page, so callers can use it without a locale. For example, 1251
// gives 866, while 936 falls to the default and stays 936.
int OemCodePageFor(int ansi) {
    switch (ansi) {
        case 1251: return 866;
        case 1250: return 852;
        case 1253: return 737;
        case 1254: return 857;
        case 1255: return 862;
        case 1256: return 720;
        case 1257: return 775;
        case 1252: return 850;
        default: return ansi;  // the East Asian pages, 1258 and 874 serve as both
    }
}

namespace {

// Only ASCII letters change, so the result does not depend on the process locale.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The caller passes territory and modifier already lowercased, so "zh_TW" matches "tw" here.
int AnsiPageFor(std::string_view language, std::string_view territory, std::string_view modifier) {
    if (language == "zh") {
        const bool traditional = territory == "tw" || territory == "hk" || territory == "mo";
        return traditional ? 950 : 936;
    }
    // The Latin and Cyrillic spellings of Serbian and Uzbek use different pages.
    if (language == "sr" && modifier == "latin") return 1250;
    // Uzbek otherwise takes 1254 from the table, as Serbian takes 1251.
    if (language == "uz" && modifier == "cyrillic") return 1251;
    const auto* it = std::find_if(kLanguagePages.begin(), kLanguagePages.end(),
                                  [&](const LanguagePage& p) { return p.language == language; });
    // Unlisted codes such as "en", "de", "c", "posix" or an empty language all get 1252.
    return it != kLanguagePages.end() ? it->ansi : 1252;
}

}  // namespace

LocaleCodePages CodePagesForLocale(std::string_view localeName) {
    // language[_territory][.charset][@modifier]
    std::string_view modifier;
    // The modifier is split off first because it follows the charset. For example,
    // "sr_RS.UTF-8@latin" leaves "sr_RS.UTF-8" and the modifier "latin".
    if (const auto at = localeName.find('@'); at != std::string_view::npos) {
        modifier = localeName.substr(at + 1);
        localeName = localeName.substr(0, at);
    }
    // When there is no '.', find returns npos and substr keeps the whole name.
    localeName = localeName.substr(0, localeName.find('.'));
    const auto underscore = localeName.find('_');
    // Without '_', the whole remaining name is the language and the territory stays empty.
    const std::string language = Lower(localeName.substr(0, underscore));
    const std::string territory =
        underscore == std::string_view::npos ? std::string() : Lower(localeName.substr(underscore + 1));
    // Example: "uz_UZ@cyrillic" gives 1251 and then 866, while "zh_HK.Big5" gives 950 for both
    // pages.
    const int ansi = AnsiPageFor(language, territory, Lower(modifier));
    return {ansi, OemCodePageFor(ansi)};
}

}  // namespace frx
