/*
 * Parses SOURCE_DATE_EPOCH strictly: from_chars must consume every byte, and a leading minus,
 * which from_chars would otherwise accept, yields nothing.
 */
#include "cli/SourceDateEpoch.h"

#include <charconv>

namespace frx {

std::optional<std::int64_t> ParseSourceDateEpoch(std::string_view value) {
    std::int64_t seconds = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, seconds);
    if (value.empty() || value.front() == '-' || ec != std::errc() || ptr != end) return std::nullopt;
    return seconds;
}

}  // namespace frx
