#include "converter/GlobalComponents.h"

#include "converter/Convert.h"

namespace frx {

const GlobalComponents& GlobalsOf(const ConvertOptions& options) {
    static const NoGlobalComponents none;  // immutable, shared by every conversion
    return options.Globals ? *options.Globals : none;
}

}  // namespace frx
