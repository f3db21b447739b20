/*
 * Converts Unix seconds into date-times, which count days since 1899 with the time of day as a
 * fraction.
 */
#include "platform/Clock.h"

namespace frx {

namespace {
constexpr double kUnixEpochAsDateTime = 25569.0;  // 1970-01-01
}

TDateTime UnixToDateTime(std::int64_t seconds) {
    return kUnixEpochAsDateTime + static_cast<double>(seconds) / 86400.0;
}

}  // namespace frx
