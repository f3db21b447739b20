#pragma once
// Date-times are days since 30 December 1899, the fraction being the time of day.
#include <cstdint>
#include <functional>

namespace frx {

using TDateTime = double;
// Where a report takes "now" from; conversions may fix it for reproducible output.
using TClock = std::function<TDateTime()>;

// The current local date and time.
TDateTime NowLocal();
// A Unix time (seconds since 1970-01-01 00:00 UTC) as a date-time in UTC.
TDateTime UnixToDateTime(std::int64_t seconds);

}  // namespace frx
