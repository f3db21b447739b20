/*
 * Appends little-endian bytes to a growing buffer, returning the builder so calls can be chained.
 * Strings and memos take either a zero-terminated layout or a 16-bit-counted one, depending on the
 * stream version given at construction. PatchInt rewrites an earlier 4-byte field once a later
 * size is known.
 */
#include "support/Fr2Builder.h"

#include <bit>
#include <stdexcept>

namespace frx::test {

namespace {
// Writes the low byte first. The caller must already have room for `width` bytes at `at`.
void PutLittleEndian(std::uint8_t* at, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
}  // namespace

Fr2Builder& Fr2Builder::Byte(std::uint8_t value) {
    data_.push_back(value);
    return *this;
}

Fr2Builder& Fr2Builder::Word(std::uint16_t value) {
    // Grows first, then writes into the two new bytes at the end.
    data_.resize(data_.size() + 2);
    PutLittleEndian(data_.data() + data_.size() - 2, value, 2);
    return *this;
}

Fr2Builder& Fr2Builder::Int(std::int32_t value) {
    data_.resize(data_.size() + 4);
    PutLittleEndian(data_.data() + data_.size() - 4, static_cast<std::uint32_t>(value), 4);
    return *this;
}

Fr2Builder& Fr2Builder::Double(double value) {
    data_.resize(data_.size() + 8);
    // Stores the double's bit pattern as 8 little-endian bytes.
    PutLittleEndian(data_.data() + data_.size() - 8, std::bit_cast<std::uint64_t>(value), 8);
    return *this;
}

Fr2Builder& Fr2Builder::Bytes(std::string_view raw) {
    data_.insert(data_.end(), raw.begin(), raw.end());
    return *this;
}

// A 16-bit length, the bytes, then a 0 byte that the length does not count; "ab" becomes 02 00 61
// 62 00.
Fr2Builder& Fr2Builder::CountedString(std::string_view raw) {
    if (raw.size() > 0xFFFF) throw std::length_error("counted string longer than 65535 bytes");
    return Word(static_cast<std::uint16_t>(raw.size())).Bytes(raw).Byte(0);
}

Fr2Builder& Fr2Builder::ZeroString(std::string_view raw) { return Bytes(raw).Byte(0); }

// Counted from version 23 on, zero-terminated below it.
Fr2Builder& Fr2Builder::FRString(std::string_view raw) { return Counted() ? CountedString(raw) : ZeroString(raw); }

// Uncounted, each line is followed by 13 and the memo ends in 0: ["a","b"] gives 61 0D 62 0D 00.
// Counted, a line count comes first, then each counted line followed by 13, or by 0 for the last:
// ["a","b"] gives 02 00 01 00 61 0D 01 00 62 00.
Fr2Builder& Fr2Builder::FRMemo(const std::vector<std::string>& lines) {
    if (!Counted()) {
        for (const std::string& line : lines) Bytes(line).Byte(13);
        return Byte(0);
    }
    if (lines.size() > 0xFFFF) throw std::length_error("memo with more than 65535 lines");
    Word(static_cast<std::uint16_t>(lines.size()));
    // An empty counted memo is the zero count plus a 0 byte: 00 00 00.
    if (lines.empty()) return Byte(0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > 0xFFFF) throw std::length_error("memo line longer than 65535 bytes");
        Word(static_cast<std::uint16_t>(lines[i].size())).Bytes(lines[i]).Byte(i + 1 < lines.size() ? 13 : 0);
    }
    return *this;
}

Fr2Builder& Fr2Builder::PatchInt(std::size_t offset, std::int32_t value) {
    // Throws before writing when the 4 bytes would pass the end, so the buffer is left unchanged.
    if (offset + 4 > data_.size()) throw std::out_of_range("patch past the end of the stream");
    PutLittleEndian(data_.data() + offset, static_cast<std::uint32_t>(value), 4);
    return *this;
}

}  // namespace frx::test
