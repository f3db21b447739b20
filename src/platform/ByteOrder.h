#pragma once
// Fixed-width integers inside the bytes of a file. When reading, the caller
// checks that the bytes reach that far.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace frx::byte_order {

inline std::uint32_t U8(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
inline std::uint32_t U16(std::string_view b, std::size_t at) { return U8(b, at) | U8(b, at + 1) << 8; }
inline std::int32_t I16(std::string_view b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }
inline std::uint32_t U32(std::string_view b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
inline std::int32_t I32(std::string_view b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }
inline std::uint32_t U16BigEndian(std::string_view b, std::size_t at) { return U8(b, at) << 8 | U8(b, at + 1); }

// The low 32 bits of `v`, little-endian.
inline void AppendU32(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace frx::byte_order
