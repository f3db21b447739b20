// The local time from the C library, with the zone offset glibc gives along.
#include <chrono>
#include <ctime>

#include "platform/Clock.h"

namespace frx {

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
