#pragma once
// SOURCE_DATE_EPOCH, the reproducible-builds way of fixing "now".
#include <cstdint>
#include <optional>
#include <string_view>

namespace frx {

// The seconds since 1970-01-01 00:00 UTC that `value` spells as plain decimal
// digits; nothing for anything else (a sign, spaces, a fraction, overflow).
std::optional<std::int64_t> ParseSourceDateEpoch(std::string_view value);

}  // namespace frx
