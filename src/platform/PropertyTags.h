#pragma once
// The tag bytes of the binary encoding of defined property values, shared by
// its writer and its reader.
#include <cstdint>

namespace frx::property_tags {

enum Tag : std::uint8_t {
    kNull = 0,  // end of list
    kList = 1,
    kInt8 = 2,
    kInt16 = 3,
    kInt32 = 4,
    kString = 6,
    kBinary = 10,
    kLString = 12,
    kWString = 18,
    kInt64 = 19,
    kUtf8String = 20,
};

}  // namespace frx::property_tags
