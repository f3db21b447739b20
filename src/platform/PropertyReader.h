#pragma once
// Reading the binary encoding of defined property values that
// TBinaryPropertyWriter writes. Every length is checked against the bytes that
// remain, so no value in the data makes the reader allocate more than the data
// holds; malformed data throws std::runtime_error.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace frx {

class TBinaryPropertyReader {
public:
    explicit TBinaryPropertyReader(std::string_view bytes) : FBytes(bytes) {}

    bool AtEnd() const { return FPos >= FBytes.size(); }
    std::string ReadPropName();
    // The next value's tag class, without reading it.
    bool NextIsInteger() const;
    bool NextIsString() const;
    bool NextIsBinary() const;
    bool NextIsList() const;
    std::int64_t ReadInteger();
    // Short, long, wide and UTF-8 strings, as UTF-8.
    std::string ReadString();
    std::string ReadBinary();
    void ReadListBegin();
    // True (and the end marker consumed) at the end of a list.
    bool EndOfList();
    // Skips one value of any kind the writer produces.
    void SkipValue();

private:
    std::uint8_t PeekTag() const;
    std::uint8_t ReadTag();
    std::uint64_t ReadLittleEndian(int byteCount);
    std::string_view Take(std::size_t count);
    void SkipValue(int depth);

    std::string_view FBytes;
    std::size_t FPos = 0;
};

// The bytes of two hexadecimal digits per byte; none when the text is not that.
std::optional<std::string> frxHexToStream(std::string_view hex);

}  // namespace frx
