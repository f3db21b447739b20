#pragma once
// What the fuzz targets require of any input, shared with the ctest that runs
// the kept regression inputs. Each returns what went wrong, or "" when nothing did.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace frx::fuzz {

// The bytes as an FR2 stream, converted strictly and salvaging: each ends in an
// error or in a report whose written document is well-formed.
std::string CheckFr2Conversion(std::span<const std::uint8_t> bytes);
// The bytes as an ".fr3" document: loading ends in a report (errors listed),
// its written document is well-formed, and loading and writing that document
// again changes no byte.
std::string CheckFr3Reading(std::string_view bytes);

}  // namespace frx::fuzz
