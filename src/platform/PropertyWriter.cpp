/*
 * Builds the tagged binary encoding in one growing string. Each Write call appends a tag and its
 * data, so the reader can take them back in the same order. A caller writes a name, then a value,
 * and brackets lists with WriteListBegin and WriteListEnd. frxStreamToHex turns the finished bytes
 * into the text form.
 */
#include "platform/PropertyWriter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/PropertyTags.h"
#include "platform/TextUtil.h"

namespace frx {

using namespace property_tags;

namespace {

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

template <class T>
bool Fits(std::int64_t v) {
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

}  // namespace

void TBinaryPropertyWriter::WriteTag(std::uint8_t tag) { FBytes.push_back(static_cast<char>(tag)); }

void TBinaryPropertyWriter::WriteLittleEndian(std::uint64_t value, int byteCount) {
    // Keeps only the low byteCount bytes, lowest first. For a negative integer these are its two's
    // complement bytes.
    for (int i = 0; i < byteCount; ++i) FBytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void TBinaryPropertyWriter::WriteLength32(std::size_t length) {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("property value too long for the binary encoding");
    WriteLittleEndian(length, 4);
}

void TBinaryPropertyWriter::WritePropName(std::string_view name) {
    if (name.size() > 255) throw std::length_error("property name longer than 255 bytes");
    FBytes.push_back(static_cast<char>(name.size()));
    FBytes.append(name);
}

void TBinaryPropertyWriter::WriteInteger(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);  // two's complement bytes
    // Example: 200 does not fit in 8 bits, so it is written as tag kInt16 followed by C8 00. -1
    // fits and becomes kInt8 followed by FF.
    if (Fits<std::int8_t>(value)) {
        WriteTag(kInt8);
        WriteLittleEndian(bits, 1);
    } else if (Fits<std::int16_t>(value)) {
        WriteTag(kInt16);
        WriteLittleEndian(bits, 2);
    } else if (Fits<std::int32_t>(value)) {
        WriteTag(kInt32);
        WriteLittleEndian(bits, 4);
    } else {
        WriteTag(kInt64);
        WriteLittleEndian(bits, 8);
    }
}

void TBinaryPropertyWriter::WriteString(std::string_view utf8) {
    // The empty string is not taken here. It falls through to the wide form with a length of zero.
    if (!utf8.empty() && IsAscii(utf8)) {
        if (utf8.size() <= 255) {
            WriteTag(kString);
            FBytes.push_back(static_cast<char>(utf8.size()));
        } else {
            WriteTag(kLString);
            WriteLength32(utf8.size());
        }
        FBytes.append(utf8);
        return;
    }
    const std::u16string wide = Utf8ToUtf16(utf8);
    const std::string narrow = Utf16ToUtf8(wide);  // the input with malformed bytes repaired
    // Non-ASCII text is written as UTF-8 only when that is shorter than two bytes per UTF-16 unit.
    // "café" is 5 UTF-8 bytes against 8, so it goes as UTF-8. "é" alone is 2 against 2, so it goes
    // wide.
    if (narrow.size() < 2 * wide.size()) {
        WriteTag(kUtf8String);
        WriteLength32(narrow.size());
        FBytes.append(narrow);
        return;
    }
    WriteTag(kWString);
    WriteLength32(wide.size());
    for (char16_t unit : wide) WriteLittleEndian(unit, 2);
}

void TBinaryPropertyWriter::WriteBinary(std::string_view bytes) {
    WriteTag(kBinary);
    WriteLength32(bytes.size());
    FBytes.append(bytes);
}

void TBinaryPropertyWriter::WriteListBegin() { WriteTag(kList); }

void TBinaryPropertyWriter::WriteListEnd() { WriteTag(kNull); }

std::string frxStreamToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out(bytes.size() * 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The upper nibble comes first, so the byte 0x0A becomes "0A".
        out[2 * i] = kDigits[b >> 4];
        out[2 * i + 1] = kDigits[b & 0x0F];
    }
    return out;
}

}  // namespace frx
