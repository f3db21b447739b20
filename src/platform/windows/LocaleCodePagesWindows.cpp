// Windows keeps the user's code pages itself.
#include <windows.h>

#include "platform/LocaleCodePages.h"

namespace frx {

LocaleCodePages CodePagesFromEnvironment() {
    return {static_cast<int>(GetACP()), static_cast<int>(GetOEMCP())};
}

}  // namespace frx
