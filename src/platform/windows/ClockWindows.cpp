// The local time from Windows, as a file time so the day count needs no calendar code.
#include <windows.h>

#include "platform/Clock.h"

namespace frx {

namespace {
constexpr double kTicksPerDay = 864e9;             // file time ticks are 100 ns
constexpr double kFileTimeEpochAsDateTime = -109205.0;  // 1601-01-01
}  // namespace

TDateTime NowLocal() {
    SYSTEMTIME local;
    GetLocalTime(&local);
    FILETIME asFileTime;
    SystemTimeToFileTime(&local, &asFileTime);
    const ULONGLONG ticks = (ULONGLONG(asFileTime.dwHighDateTime) << 32) | asFileTime.dwLowDateTime;
    return kFileTimeEpochAsDateTime + static_cast<double>(ticks) / kTicksPerDay;
}

}  // namespace frx
