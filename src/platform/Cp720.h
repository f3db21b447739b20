#pragma once
// Code page 720 (Arabic, DOS), the OEM page of Arabic Windows, which iconv lacks.
#include <array>

namespace frx {

// The characters of bytes 0x80..0xFF; bytes below 0x80 are ASCII.
extern const std::array<char16_t, 128> kCp720HighHalf;

}  // namespace frx
