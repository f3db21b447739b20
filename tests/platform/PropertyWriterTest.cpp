/*
 * Checks the byte encoding of TBinaryPropertyWriter, where each value is a tag byte followed by a
 * little-endian payload. Integers take the smallest of the 1-, 2-, 4- and 8-byte tags, strings
 * choose among four forms, and binary data carries a 32-bit length. Property names are a length
 * byte plus the name, and lists open with 01 and close with 00. frxStreamToHex turns the written
 * bytes into upper-case hex for comparison.
 */
#include "platform/PropertyWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace frx {
namespace {

using namespace std::string_literals;

// Hex of the writer's bytes; expected values are written with spaces between bytes.
std::string HexOf(const TBinaryPropertyWriter& w) { return frxStreamToHex(w.Bytes()); }
// Removes the spaces, so expected bytes can be grouped for reading.
std::string Hex(std::string spaced) {
    std::erase(spaced, ' ');
    return spaced;
}

TEST(BinaryPropertyWriter, StreamToHexIsUpperCaseInOrder) {
    EXPECT_EQ(frxStreamToHex(""), "");
    EXPECT_EQ(frxStreamToHex("\x00\x0F\xA5\xFF\x70"s), "000FA5FF70");
}

// Tag 02 holds a signed byte, 03 two bytes, 04 four and 13 eight. For example, 128 does not fit a
// signed byte, so it becomes 03 80 00, and -129 becomes 03 7F FF.
TEST(BinaryPropertyWriter, IntegersUseTheSmallestTag) {
    const struct {
        std::int64_t value;
        const char* bytes;
    } cases[] = {
        {0, "02 00"},
        {100, "02 64"},
        {-1, "02 FF"},
        {127, "02 7F"},
        {-128, "02 80"},
        {128, "03 80 00"},
        {-129, "03 7F FF"},
        {32767, "03 FF 7F"},
        {-32768, "03 00 80"},
        {32768, "04 00 80 00 00"},
        {-32769, "04 FF 7F FF FF"},
        {std::numeric_limits<std::int32_t>::max(), "04 FF FF FF 7F"},
        {std::numeric_limits<std::int32_t>::min(), "04 00 00 00 80"},
        {2147483648LL, "13 00 00 00 80 00 00 00 00"},
        {-2147483649LL, "13 FF FF FF 7F FF FF FF FF"},
        {std::numeric_limits<std::int64_t>::min(), "13 00 00 00 00 00 00 00 80"},
    };
    for (const auto& c : cases) {
        TBinaryPropertyWriter w;
        w.WriteInteger(c.value);
        EXPECT_EQ(HexOf(w), Hex(c.bytes)) << c.value;
    }
}

// Pure ASCII gets tag 06 with a length byte. Otherwise every case fits this rule: wide (12, UTF-16
// unit count, UTF-16LE) when UTF-16 takes no more bytes than UTF-8, else UTF-8 (14, byte count).
// "é" is 2 bytes either way and goes wide, while "aé" is 3 UTF-8 bytes against 4 and goes UTF-8.
// Malformed bytes become U+FFFD before counting.
TEST(BinaryPropertyWriter, StringsPickTheirFormByLength) {
    const struct {
        std::string value;
        std::string bytes;
    } cases[] = {
        {"", "12 00 00 00 00"},                                  // empty: wide
        {"abc", "06 03 61 62 63"},                               // ASCII: short string
        {"\xC3\xA9", "12 01 00 00 00 E9 00"},                    // 2 bytes, 1 unit: wide
        {"a\xC3\xA9", "14 03 00 00 00 61 C3 A9"},                // 3 bytes, 2 units: UTF-8
        {"\xE4\xB8\xAD", "12 01 00 00 00 2D 4E"},                // CJK: wide
        {"\xF0\x9F\x98\x80", "12 02 00 00 00 3D D8 00 DE"},      // surrogate pair: wide
        {"ab\xF0\x9F\x98\x80", "14 06 00 00 00 61 62 F0 9F 98 80"},
        {"\xFF", "12 01 00 00 00 FD FF"},                        // malformed byte: U+FFFD
        {"a\xFF" "bc", "14 06 00 00 00 61 EF BF BD 62 63"},
    };
    for (const auto& c : cases) {
        TBinaryPropertyWriter w;
        w.WriteString(c.value);
        EXPECT_EQ(HexOf(w), Hex(c.bytes)) << c.value;
    }
}

// 255 still fits the length byte. 256 switches to tag 0C with a 32-bit length: 00 01 00 00.
TEST(BinaryPropertyWriter, AsciiLongerThan255IsALongString) {
    TBinaryPropertyWriter w255;
    w255.WriteString(std::string(255, 'a'));
    EXPECT_EQ(w255.Bytes(), "\x06\xFF"s + std::string(255, 'a'));

    TBinaryPropertyWriter w256;
    w256.WriteString(std::string(256, 'a'));
    EXPECT_EQ(w256.Bytes(), "\x0C\x00\x01\x00\x00"s + std::string(256, 'a'));
}

// Tag 0A, then the byte count as four bytes, then the raw bytes; an empty block is just the tag
// and the zero length.
TEST(BinaryPropertyWriter, BinaryHasA32BitLength) {
    TBinaryPropertyWriter w;
    w.WriteBinary("");
    w.WriteBinary("\x00\xFF"s);
    EXPECT_EQ(HexOf(w), Hex("0A 00 00 00 00  0A 02 00 00 00 00 FF"));
}

// A name has no tag, only a length byte. A 256-byte name throws length_error before anything is
// written, so the writer stays empty.
TEST(BinaryPropertyWriter, PropertyNamesHaveALengthByte) {
    TBinaryPropertyWriter w;
    w.WritePropName("pLeft");
    w.WriteInteger(100);
    EXPECT_EQ(HexOf(w), Hex("05 70 4C 65 66 74 02 64"));

    TBinaryPropertyWriter tooLong;
    EXPECT_THROW(tooLong.WritePropName(std::string(256, 'p')), std::length_error);
    EXPECT_EQ(tooLong.Bytes(), "");
}

// The defined properties of a query without parameters, in writing order.
TEST(BinaryPropertyWriter, SequenceOfNamedValuesAndLists) {
    // Writes property names and values in sequence. 300 needs two bytes, giving 03 2C 01, and each
    // list end is a single 00 byte.
    TBinaryPropertyWriter w;
    w.WritePropName("pLeft");
    w.WriteInteger(60);
    w.WritePropName("pTop");
    w.WriteInteger(300);
    w.WritePropName("Parameters");
    w.WriteListBegin();
    w.WriteListBegin();
    w.WriteString(" Name=\"p\"");
    w.WriteListEnd();
    w.WriteListEnd();
    EXPECT_EQ(HexOf(w), Hex("05 70 4C 65 66 74 02 3C"
                            "04 70 54 6F 70 03 2C 01"
                            "0A 50 61 72 61 6D 65 74 65 72 73"
                            "01 01 06 09 20 4E 61 6D 65 3D 22 70 22 00 00"));
}

}  // namespace
}  // namespace frx
