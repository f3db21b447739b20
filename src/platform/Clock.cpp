#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace frx {

namespace {
constexpr double kUnixEpochAsDateTime = 25569.0;  // 1970-01-01
}

TDateTime UnixToDateTime(std::int64_t seconds) {
    return kUnixEpochAsDateTime + static_cast<double>(seconds) / 86400.0;
}

TDateTime NowLocal() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const long offset = local.tm_gmtoff;
    const double ms = static_cast<double>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return UnixToDateTime(static_cast<std::int64_t>(t) + offset) + ms / 86400000.0;
}

}  // namespace frx
