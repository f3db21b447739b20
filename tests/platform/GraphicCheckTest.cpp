/*
 * Checks the graphic validator on test files of each kind: bitmap, metafile, icon and JPEG. Whole
 * files must give FindGraphicDamage an empty message, even with bytes appended, and must give
 * ReadGraphicSize the expected size. Known-good files are then cut short or have one header field
 * overwritten, and the message must contain a given reason. Patched and WithoutLast make these
 * damaged copies from the builders in support/ImageFiles.h.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Graphic.h"
#include "support/ImageFiles.h"

namespace frx {
namespace {

using test::Le16;
using test::Le32;

// Overwrites replacement.size() bytes from `at` in a copy. The count replaced equals the length
// inserted, so a patch that lies inside the bytes keeps the length unchanged.
std::string Patched(std::string bytes, std::size_t at, const std::string& replacement) {
    return bytes.replace(at, replacement.size(), replacement);
}

// Keeps all but the last n bytes; every call here passes an n no larger than the size.
std::string WithoutLast(const std::string& bytes, std::size_t n) { return bytes.substr(0, bytes.size() - n); }

// One known-good file: a label printed on failure, its kind, its bytes and the size it must
// report.
struct Image {
    const char* what;
    TGraphicKind kind;
    std::string bytes;
    int width, height;
};

// Both metafile rows expect 96 x 48. 1440 x 720 units at 1440 units an inch is 1 x 0.5 inch, as is
// 2540 x 1270 hundredths of a millimetre, and the expected 96 x 48 equals 96 pixels an inch.
const Image kWholeImages[] = {
    {"24-bit bitmap", TGraphicKind::Bitmap, test::BitmapFile(5, 3), 5, 3},
    {"1-bit bitmap", TGraphicKind::Bitmap, test::BitmapFile(9, 2, 1), 9, 2},
    {"8-bit bitmap", TGraphicKind::Bitmap, test::BitmapFile(3, 3, 8), 3, 3},
    {"placeable metafile", TGraphicKind::Metafile, test::PlaceableMetafileFile(1440, 720, 1440), 96, 48},
    {"enhanced metafile", TGraphicKind::Metafile, test::EnhancedMetafileFile(2540, 1270), 96, 48},
    {"icon", TGraphicKind::Icon, test::IconFile(16, 16), 16, 16},
    {"JPEG image", TGraphicKind::JPEGImage, test::JpegFile(300, 200), 300, 200},
    {"progressive JPEG image", TGraphicKind::JPEGImage, test::JpegFile(8, 4, 3), 8, 4},
};

TEST(GraphicCheck, WholeImagesPassAlsoWithBytesAfterThem) {
    for (const Image& image : kWholeImages) {
        EXPECT_EQ(FindGraphicDamage(image.kind, image.bytes), "") << image.what;
        // The "tail" copy shows that bytes after a complete image are not reported as damage.
        EXPECT_EQ(FindGraphicDamage(image.kind, image.bytes + "tail"), "") << image.what;
        // The size is read only from the unaltered bytes.
        const auto size = ReadGraphicSize(image.kind, image.bytes);
        ASSERT_TRUE(size.has_value()) << image.what;
        EXPECT_EQ(size->Width, image.width) << image.what;
        EXPECT_EQ(size->Height, image.height) << image.what;
    }
}

// Each reason is matched as a substring, so the message may carry more detail. An empty message,
// meaning no damage found, fails every case.
TEST(GraphicCheck, DamagedImagesAreRejectedWithTheReason) {
    const std::string bitmap = test::BitmapFile(5, 3);     // pixel data at 54, 16 bytes a row
    const std::string bitmap8 = test::BitmapFile(3, 3, 8);  // colour table 54 to 1078
    // The 22-byte placeable header keeps its checksum at 20, and the Windows metafile header
    // starts at 22. Its first record's size field is at 22 + 18.
    const std::string placeable = test::PlaceableMetafileFile(1440, 720, 1440);
    // The enhanced cases patch the header size at 4, and the type (88) and size (92) of the record
    // that starts at 88.
    const std::string enhanced = test::EnhancedMetafileFile(2540, 1270);
    // The icon cases patch the type at 2 (2 makes a cursor), the image count at 4, and the first
    // bytes of the first image at 22.
    const std::string icon = test::IconFile(16, 16);
    const std::string jpeg = test::JpegFile(300, 200);
    // The frame header is FF C0, a two-byte length at +2, precision at +4, height at +5 and width
    // at +7. Writing FF F0 into the length runs the segment past the end, zeroing +7 and +8 clears
    // the width, and E1 at +1 turns the frame into an APP1 segment.
    const std::size_t jpegFrame = jpeg.find("\xFF\xC0");
    // Cutting at the scan marker and appending FF D9 gives a file that has a frame header but ends
    // before any scan.
    const std::size_t jpegScan = jpeg.find("\xFF\xDA");
    // The bitmap cases patch the pixel-data offset at 10, the info-header size at 14, the width at
    // 18, the planes at 26, the bits a pixel at 28 and the compression at 30.
    const struct {
        TGraphicKind kind;
        std::string bytes;
        std::string reason;  // a part of the message
    } cases[] = {
        {TGraphicKind::Bitmap, WithoutLast(bitmap, 1), "pixel data cut short"},
        {TGraphicKind::Bitmap, Patched(bitmap, 10, Le32(500)), "lies past the end"},
        {TGraphicKind::Bitmap, Patched(bitmap8, 10, Le32(54)), "overlaps the colour table"},
        {TGraphicKind::Bitmap, Patched(bitmap, 14, Le32(20)), "unknown bitmap header size 20"},
        {TGraphicKind::Bitmap, Patched(bitmap, 14, Le32(4000)), "header cut short"},
        {TGraphicKind::Bitmap, Patched(bitmap, 28, Le16(7)), "7 bits a pixel"},
        {TGraphicKind::Bitmap, Patched(bitmap, 26, Le16(2)), "2 planes"},
        {TGraphicKind::Bitmap, Patched(bitmap, 18, Le32(0)), "without pixels"},
        {TGraphicKind::Bitmap, Patched(bitmap, 30, Le32(1)), "RLE8 compression with 24 bits"},
        {TGraphicKind::Bitmap, Patched(bitmap, 30, Le32(9)), "unsupported bitmap compression 9"},
        {TGraphicKind::Bitmap, test::JpegFile(1, 1), "not a Windows bitmap"},
        {TGraphicKind::Metafile, Patched(placeable, 20, Le16(0x1234)), "checksum"},
        {TGraphicKind::Metafile, WithoutLast(placeable, 2), "metafile of 32 bytes, 30 stored"},
        // The end-of-file record turned into another function.
        {TGraphicKind::Metafile, Patched(placeable, placeable.size() - 2, Le16(0x0103)), "without its end-of-file"},
        {TGraphicKind::Metafile, Patched(placeable, 22 + 18, Le32(0x100)), "does not fit"},
        {TGraphicKind::Metafile, Patched(placeable, 22, Le16(7)), "no Windows metafile header"},
        {TGraphicKind::Metafile, WithoutLast(enhanced, 4), "enhanced metafile of 108 bytes, 104 stored"},
        {TGraphicKind::Metafile, Patched(enhanced, 4, Le32(84)), "header size 84"},
        {TGraphicKind::Metafile, Patched(enhanced, 88 + 4, Le32(18)), "does not fit"},
        {TGraphicKind::Metafile, Patched(enhanced, 88, Le32(70)), "without its end-of-file"},
        {TGraphicKind::Metafile, test::BitmapFile(2, 2), "neither a placeable nor an enhanced"},
        {TGraphicKind::Icon, WithoutLast(icon, 1), "icon image 1 lies outside the file"},
        {TGraphicKind::Icon, Patched(icon, 4, Le16(0)), "without images"},
        {TGraphicKind::Icon, Patched(icon, 4, Le16(100)), "directory cut short"},
        {TGraphicKind::Icon, Patched(icon, 22, Le32(12)), "neither a bitmap nor a PNG"},
        {TGraphicKind::Icon, Patched(icon, 2, Le16(2)), "not a Windows icon"},  // a cursor
        {TGraphicKind::JPEGImage, WithoutLast(jpeg, 2), "before its end-of-image marker"},
        {TGraphicKind::JPEGImage, WithoutLast(jpeg, 1), "before its end-of-image marker"},
        {TGraphicKind::JPEGImage, Patched(jpeg, jpegFrame + 2, "\xFF\xF0"), "before its end-of-image marker"},
        {TGraphicKind::JPEGImage, Patched(jpeg, jpegFrame + 7, std::string("\0\0", 2)), "frame without pixels"},
        {TGraphicKind::JPEGImage, Patched(jpeg, jpegFrame + 1, "\xE1"), "scan before any frame header"},
        {TGraphicKind::JPEGImage, jpeg.substr(0, jpegScan) + "\xFF\xD9", "without a scan"},
        {TGraphicKind::JPEGImage, test::BitmapFile(1, 1), "not a JPEG image"},
    };
    for (const auto& c : cases) {
        const std::string damage = FindGraphicDamage(c.kind, c.bytes);
        // A missing reason fails with both the wanted text and the actual message.
        EXPECT_NE(damage.find(c.reason), std::string::npos) << "wanted \"" << c.reason << "\", got \"" << damage << '"';
    }
}

}  // namespace
}  // namespace frx
