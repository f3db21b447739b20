/*
 * Reads the tagged values TBinaryPropertyWriter produces from a byte view it does not own, keeping
 * one read position that only moves forward. Every read goes through PeekTag and Take, which throw
 * std::runtime_error when the data ends or a length reaches past it. A caller can therefore read
 * name, value, name, value in the order written, and malformed data surfaces as an exception.
 * SkipValue lets a caller pass over values it does not handle, and frxHexToStream turns the
 * hexadecimal text back into the bytes the reader works on.
 */
#include "platform/PropertyReader.h"

#include <stdexcept>

#include "platform/PropertyTags.h"
#include "platform/TextUtil.h"

namespace frx {

using namespace property_tags;

namespace {

[[noreturn]] void Malformed(const char* what) { throw std::runtime_error(std::string("defined data: ") + what); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::uint8_t TBinaryPropertyReader::PeekTag() const {
    if (AtEnd()) Malformed("cut short");
    return static_cast<std::uint8_t>(FBytes[FPos]);
}

std::uint8_t TBinaryPropertyReader::ReadTag() {
    const std::uint8_t tag = PeekTag();
    ++FPos;
    return tag;
}

std::string_view TBinaryPropertyReader::Take(std::size_t count) {
    // The count is compared with the remaining bytes rather than FPos + count, so a huge count
    // from the data cannot wrap around. FPos never exceeds the size, so the subtraction cannot
    // underflow.
    if (count > FBytes.size() - FPos) Malformed("length beyond the data");
    const std::string_view out = FBytes.substr(FPos, count);
    FPos += count;
    return out;
}

std::uint64_t TBinaryPropertyReader::ReadLittleEndian(int byteCount) {
    const std::string_view b = Take(static_cast<std::size_t>(byteCount));
    std::uint64_t v = 0;
    // Walks from the last byte to the first so that the first byte ends up lowest: the bytes 34 12
    // give 0x1234.
    for (int i = byteCount; i-- > 0;) v = v << 8 | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
    return v;
}

std::string TBinaryPropertyReader::ReadPropName() {
    const std::size_t length = static_cast<unsigned char>(Take(1)[0]);
    return std::string(Take(length));
}

bool TBinaryPropertyReader::NextIsInteger() const {
    const std::uint8_t t = PeekTag();
    return t == kInt8 || t == kInt16 || t == kInt32 || t == kInt64;
}
bool TBinaryPropertyReader::NextIsString() const {
    const std::uint8_t t = PeekTag();
    return t == kString || t == kLString || t == kWString || t == kUtf8String;
}
bool TBinaryPropertyReader::NextIsBinary() const { return PeekTag() == kBinary; }
bool TBinaryPropertyReader::NextIsList() const { return PeekTag() == kList; }

std::int64_t TBinaryPropertyReader::ReadInteger() {
    switch (ReadTag()) {
        // The cast to the signed type of that width sign-extends, so the single byte FF reads as
        // -1.
        case kInt8: return static_cast<std::int8_t>(ReadLittleEndian(1));
        case kInt16: return static_cast<std::int16_t>(ReadLittleEndian(2));
        case kInt32: return static_cast<std::int32_t>(ReadLittleEndian(4));
        case kInt64: return static_cast<std::int64_t>(ReadLittleEndian(8));
        default: Malformed("integer expected");
    }
}

std::string TBinaryPropertyReader::ReadString() {
    switch (ReadTag()) {
        case kString: {
            const std::size_t length = static_cast<unsigned char>(Take(1)[0]);
            return std::string(Take(length));
        }
        case kLString:
        case kUtf8String: {
            const auto length = static_cast<std::size_t>(ReadLittleEndian(4));
            return std::string(Take(length));
        }
        case kWString: {
            const auto units = static_cast<std::size_t>(ReadLittleEndian(4));
            // Checked before multiplying by two, so a count near the top of size_t cannot overflow
            // into a small length that would pass.
            if (units > (FBytes.size() - FPos) / 2) Malformed("length beyond the data");
            const std::string_view b = Take(units * 2);
            std::u16string wide(units, u'\0');
            for (std::size_t i = 0; i < units; ++i)
                wide[i] = static_cast<char16_t>(static_cast<unsigned char>(b[2 * i]) |
                                                static_cast<unsigned char>(b[2 * i + 1]) << 8);
            return Utf16ToUtf8(wide);
        }
        default: Malformed("string expected");
    }
}

std::string TBinaryPropertyReader::ReadBinary() {
    if (ReadTag() != kBinary) Malformed("binary data expected");
    const auto length = static_cast<std::size_t>(ReadLittleEndian(4));
    return std::string(Take(length));
}

void TBinaryPropertyReader::ReadListBegin() {
    if (ReadTag() != kList) Malformed("list expected");
}

bool TBinaryPropertyReader::EndOfList() {
    // PeekTag throws at the end of the data, so a list without its end marker fails instead of
    // looping.
    if (PeekTag() != kNull) return false;
    ++FPos;
    return true;
}

void TBinaryPropertyReader::SkipValue() { SkipValue(0); }

// Reads each value with the matching Read call and drops it. A list recurses once per element
// until its end marker.
void TBinaryPropertyReader::SkipValue(int depth) {
    // Lists nested deeper than any writer nests them are damage, not data.
    if (depth > 16) Malformed("lists nested too deep");
    if (NextIsInteger()) {
        ReadInteger();
    } else if (NextIsString()) {
        ReadString();
    } else if (NextIsBinary()) {
        ReadBinary();
    } else if (NextIsList()) {
        ReadListBegin();
        while (!EndOfList()) SkipValue(depth + 1);
    } else {
        Malformed("unknown value kind");
    }
}

std::optional<std::string> frxHexToStream(std::string_view hex) {
    // An odd length cannot be whole bytes. Empty text gives empty bytes, not none.
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = HexDigit(hex[2 * i]);
        const int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Either letter case is accepted: "0aFF" gives the bytes 0x0A and 0xFF.
        out[i] = static_cast<char>(hi << 4 | lo);
    }
    return out;
}

}  // namespace frx
