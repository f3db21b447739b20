/*
 * Tests ReadGraphicSize on hand-built headers that stop right after the size fields, so the size
 * comes from the header alone without a whole file. Foreign signatures and headers cut off before
 * their size fields must give no value.
 */
#include "platform/Graphic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/ImageFiles.h"

namespace frx {
namespace {

using test::Le16;
using test::Le32;

// A 14-byte file header, then a 40-byte info header up to its width and height. The zeroes are the
// file size and the reserved field, and 54 = 14 + 40 is the pixel offset.
std::string BitmapHeader(std::int32_t width, std::int32_t height) {
    return "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(width) + Le32(height);
}

// Record type 1, size, bounds, then the frame in hundredths of a millimetre, then the signature.
std::string EnhancedMetafileHeader(std::int32_t frameRight, std::int32_t frameBottom) {
    // With a frame of 2540 x 1270 hundredths of a millimetre, or 1 x 0.5 inch, the test expects 96
    // x 48.
    return Le32(1) + Le32(108) + std::string(16, '\0') + Le32(0) + Le32(0) + Le32(frameRight) + Le32(frameBottom) +
           " EMF";
}

std::string PlaceableMetafileHeader(std::int32_t right, std::int32_t bottom, std::int32_t unitsPerInch) {
    // Key, handle, left, top, then right, bottom and units an inch. 1440 x 720 at 1440 gives 96 x
    // 48, and units an inch of 0 gives no size.
    return "\xD7\xCD\xC6\x9A" + Le16(0) + Le16(0) + Le16(0) + Le16(right) + Le16(bottom) + Le16(unitsPerInch);
}

std::string IconHeader(int width, int height) {
    // Reserved, type 1, one image, then the first entry's width and height bytes; a 0 byte reads
    // as 256.
    return Le16(0) + Le16(1) + Le16(1) + std::string{static_cast<char>(width), static_cast<char>(height)};
}

// Start of image, an APP0 segment to skip, then a baseline frame header of one component.
std::string JpegHeader(int width, int height) {
    // JPEG fields are big-endian. APP0's length of 4 covers its own two bytes plus "JF". SOF0's
    // length of 11 is 2 for the length, 1 precision, 2 height, 2 width, 1 component count and 3
    // for the component.
    auto be16 = [](int v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; };
    return std::string("\xFF\xD8\xFF\xE0", 4) + be16(4) + "JF" + std::string("\xFF\xC0", 2) + be16(11) + "\x08" +
           be16(height) + be16(width) + std::string("\x01\x01\x11\x00", 4);
}

// A negative bitmap height (top-down) reports its absolute value. The third row uses a 12-byte
// core header whose width and height are 16-bit, with pixels at 14 + 12 = 26.
TEST(GraphicSize, ReadsEachKindFromItsHeader) {
    const struct {
        TGraphicKind kind;
        std::string bytes;
        int width, height;
    } cases[] = {
        {TGraphicKind::Bitmap, BitmapHeader(40, 30), 40, 30},
        {TGraphicKind::Bitmap, BitmapHeader(40, -30), 40, 30},  // top-down
        {TGraphicKind::Bitmap, "BM" + Le32(0) + Le32(0) + Le32(26) + Le32(12) + Le16(7) + Le16(9) + Le32(0), 7, 9},
        {TGraphicKind::Metafile, EnhancedMetafileHeader(2540, 1270), 96, 48},
        {TGraphicKind::Metafile, PlaceableMetafileHeader(1440, 720, 1440), 96, 48},
        {TGraphicKind::Icon, IconHeader(32, 16), 32, 16},
        {TGraphicKind::Icon, IconHeader(0, 0), 256, 256},
        {TGraphicKind::JPEGImage, JpegHeader(300, 200), 300, 200},
    };
    for (const auto& c : cases) {
        const auto size = ReadGraphicSize(c.kind, c.bytes);
        ASSERT_TRUE(size.has_value()) << static_cast<int>(c.kind) << " " << c.width;
        EXPECT_EQ(size->Width, c.width);
        EXPECT_EQ(size->Height, c.height);
    }
}

// The 25-byte bitmap stops inside the width, the 43-byte enhanced header stops inside " EMF", and
// the 16-byte JPEG stops before the width bytes at 16 and 17.
TEST(GraphicSize, ForeignOrShortHeadersGiveNone) {
    const struct {
        TGraphicKind kind;
        std::string bytes;
    } cases[] = {
        {TGraphicKind::Bitmap, BitmapHeader(40, 30).substr(0, 25)},
        {TGraphicKind::Bitmap, JpegHeader(1, 1)},
        {TGraphicKind::Metafile, EnhancedMetafileHeader(2540, 1270).substr(0, 43)},
        {TGraphicKind::Metafile, PlaceableMetafileHeader(1440, 720, 0)},
        {TGraphicKind::Icon, Le16(0) + Le16(2) + Le16(1) + "\x10\x10"},  // a cursor file
        {TGraphicKind::JPEGImage, JpegHeader(300, 200).substr(0, 16)},
        {TGraphicKind::JPEGImage, BitmapHeader(1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ReadGraphicSize(c.kind, c.bytes).has_value()) << static_cast<int>(c.kind) << " " << c.bytes.size();
}

}  // namespace
}  // namespace frx
