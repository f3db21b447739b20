// Feeds arbitrary bytes to the ".fr3" reader and writes what it loaded to
// memory (see FuzzChecks.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!frx::fuzz::CheckFr3Reading({reinterpret_cast<const char*>(data), size}).empty()) __builtin_trap();
    return 0;
}
