#pragma once
// The binary encoding of defined property values (a PropData attribute holds it
// in hexadecimal): a tag byte, then the data, multi-byte numbers little-endian.
#include <cstdint>
#include <string>
#include <string_view>

namespace frx {

class TBinaryPropertyWriter {
public:
    // One length byte, then the UTF-8 bytes; throws std::length_error above 255 bytes.
    void WritePropName(std::string_view name);
    // The smallest of 8, 16, 32 and 64 bits that holds the value.
    void WriteInteger(std::int64_t value);
    // Wide (UTF-16LE) unless UTF-8 is the shorter form; then short or long
    // 8-bit text for ASCII, UTF-8 otherwise. Malformed UTF-8 is written as U+FFFD.
    void WriteString(std::string_view utf8);
    void WriteBinary(std::string_view bytes);
    void WriteListBegin();
    void WriteListEnd();

    const std::string& Bytes() const { return FBytes; }

private:
    void WriteTag(std::uint8_t tag);
    void WriteLittleEndian(std::uint64_t value, int byteCount);
    // Data lengths are signed 32-bit on the reading side; throws std::length_error above that.
    void WriteLength32(std::size_t length);

    std::string FBytes;
};

// Two upper-case hexadecimal digits per byte, in order.
std::string frxStreamToHex(std::string_view bytes);

}  // namespace frx
