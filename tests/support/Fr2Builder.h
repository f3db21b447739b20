#pragma once
// Composes FR2 byte streams for tests, in the string layouts of one stream version.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace frx::test {

class Fr2Builder {
public:
    explicit Fr2Builder(int version) : version_(version) {}

    int Version() const { return version_; }
    std::vector<std::uint8_t> Data() const { return data_; }
    std::size_t Size() const { return data_.size(); }

    Fr2Builder& Byte(std::uint8_t value);
    Fr2Builder& Word(std::uint16_t value);
    Fr2Builder& Int(std::int32_t value);
    Fr2Builder& Double(double value);
    // Strings are raw 8-bit text (e.g. "\xCF\xF0" for cp1251), written unchanged.
    Fr2Builder& Bytes(std::string_view raw);
    Fr2Builder& CountedString(std::string_view raw);
    Fr2Builder& ZeroString(std::string_view raw);
    // Zero-terminated below version 23, counted from 23 on.
    Fr2Builder& FRString(std::string_view raw);
    Fr2Builder& FRMemo(const std::vector<std::string>& lines);

    // Overwrites the 4-byte int at an earlier offset, e.g. a next-record position
    // once the record's size is known.
    Fr2Builder& PatchInt(std::size_t offset, std::int32_t value);

private:
    bool Counted() const { return version_ >= 23; }

    int version_;
    std::vector<std::uint8_t> data_;
};

}  // namespace frx::test
