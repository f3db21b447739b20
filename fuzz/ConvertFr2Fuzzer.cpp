// Feeds arbitrary bytes to the FR2 conversion and writes what it built to
// memory (see FuzzChecks.h).
#include <cstddef>
#include <cstdint>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!frx::fuzz::CheckFr2Conversion({data, size}).empty()) __builtin_trap();
    return 0;
}
