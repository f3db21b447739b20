// The user's code pages follow the locale named in the environment.
#include <cstdlib>

#include "platform/LocaleCodePages.h"

namespace frx {

LocaleCodePages CodePagesFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return CodePagesForLocale(value);
    }
    return CodePagesForLocale("");
}

}  // namespace frx
