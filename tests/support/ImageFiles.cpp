/*
 * Builds small, whole image files in memory as byte strings for tests. Multi-byte fields go
 * through the little-endian helpers Le16 and Le32, and for JPEG through the big-endian Be16 and
 * JpegSegment. Each builder computes its sizes and offsets from the parts it has already built, so
 * the headers match the bytes that follow. Pixel, colour and palette contents are fixed filler
 * bytes.
 */
#include "support/ImageFiles.h"

namespace frx::test {

namespace {

// Only the low 16 bits are kept, high byte first: 0x0102 gives the bytes 01 02.
std::string Be16(int v) { return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)}; }

std::string JpegSegment(unsigned char marker, const std::string& payload) {
    // The length field counts itself and the payload but not the marker: a 5-byte payload gives 7.
    return std::string{'\xFF', static_cast<char>(marker)} + Be16(static_cast<int>(payload.size()) + 2) + payload;
}

}  // namespace

// Low byte first, and higher bits are dropped, so 0x12345 writes 45 23.
std::string Le16(std::int32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
// Two Le16 halves, low half first; since v >> 16 keeps the sign here, -1 gives four 0xFF bytes.
std::string Le32(std::int32_t v) { return Le16(v) + Le16(v >> 16); }

std::string BitmapFile(int width, int height, int bitsPerPixel) {
    // Up to 8 bits a pixel there are 2^bpp entries of 4 bytes each, so 8 bits give 1024 bytes;
    // above 8 there is no palette.
    const std::string palette = bitsPerPixel <= 8 ? std::string((std::size_t{1} << bitsPerPixel) * 4, '\x40') : "";
    // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits is 72 bits, (72 + 31) / 32 * 4
    // = 12 bytes.
    const int rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const std::string pixels(static_cast<std::size_t>(rowBytes * height), '\x5A');
    // Pixels start after the 14-byte file header, the 40-byte info header and the palette.
    const int pixelsAt = 14 + 40 + static_cast<int>(palette.size());
    return "BM" + Le32(pixelsAt + static_cast<int>(pixels.size())) + Le32(0) + Le32(pixelsAt) + Le32(40) +
           Le32(width) + Le32(height) + Le16(1) + Le16(bitsPerPixel) + Le32(0) +
           Le32(static_cast<int>(pixels.size())) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0) + palette + pixels;
}

std::string PlaceableMetafileFile(int right, int bottom, int unitsPerInch) {
    // The ten header words, whose checksum is the XOR of their low 16 bits, appended after them.
    const int words[] = {0xCDD7, 0x9AC6, 0, 0, 0, right, bottom, unitsPerInch, 0, 0};
    std::string out;
    int checksum = 0;
    for (int w : words) {
        out += Le16(w);
        checksum ^= w & 0xFFFF;
    }
    out += Le16(checksum);
    // Each record begins with its own size in words: 8 bytes give 4, then 6 bytes give 3.
    const std::string records = Le32(4) + Le16(0x0103) + Le16(8)  // set map mode: anisotropic
                                + Le32(3) + Le16(0);              // end of file
    // The 18-byte metafile header plus the 14 record bytes is 32 bytes, so the size is 16 words.
    const int sizeInWords = (18 + static_cast<int>(records.size())) / 2;
    // The 9 is the header's 18 bytes in words; the 4 near the end is the size of the largest
    // record, the set-map-mode one.
    out += Le16(1) + Le16(9) + Le16(0x0300) + Le32(sizeInWords) + Le16(0) + Le32(4) + Le16(0);
    return out + records;
}

std::string EnhancedMetafileFile(int frameRight, int frameBottom) {
    // A 20-byte record whose size appears both second and last.
    const std::string endOfFile = Le32(14) + Le32(20) + Le32(0) + Le32(16) + Le32(20);
    // The bounds are the frame divided by 26, and the total size of 88 + 20 and the count of 2
    // cover exactly this header and the end-of-file record.
    const std::string header = Le32(1) + Le32(88) + Le32(0) + Le32(0) + Le32(frameRight / 26) +
                               Le32(frameBottom / 26) + Le32(0) + Le32(0) + Le32(frameRight) + Le32(frameBottom) +
                               " EMF" + Le32(0x10000) + Le32(88 + 20) + Le32(2) + Le16(1) + Le16(0) + Le32(0) +
                               Le32(0) + Le32(0) + Le32(1024) + Le32(768) + Le32(320) + Le32(240);
    return header + endOfFile;
}

std::string IconFile(int width, int height) {
    // Four bytes a pixel at 32 bits.
    const std::string colours(static_cast<std::size_t>(width * height * 4), '\x33');
    // One mask bit a pixel, rows padded to 4 bytes: width 16 gives (16 + 31) / 32 * 4 = 4 bytes a
    // row.
    const std::string mask(static_cast<std::size_t>((width + 31) / 32 * 4 * height), '\0');
    // The height is doubled because the image holds both the colour pixels and the mask.
    const std::string image = Le32(40) + Le32(width) + Le32(height * 2) + Le16(1) + Le16(32) + Le32(0) +
                              Le32(static_cast<int>(colours.size() + mask.size())) + Le32(0) + Le32(0) + Le32(0) +
                              Le32(0) + colours + mask;
    // Width and height go in single bytes, so 256 becomes 0; the image follows the 6-byte
    // directory header and this 16-byte entry.
    const std::string entry = std::string{static_cast<char>(width), static_cast<char>(height), 0, 0} + Le16(1) +
                              Le16(32) + Le32(static_cast<int>(image.size())) + Le32(6 + 16);
    return Le16(0) + Le16(1) + Le16(1) + entry + image;
}

std::string JpegFile(int width, int height, int scans) {
    // One table segment, reused before every later scan.
    const std::string table = JpegSegment(0xC4, std::string(1, '\0') + '\x01' + std::string(15, '\0') + '\x05');
    const std::string scan = JpegSegment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) +
                             std::string("\x12\x34\xFF\x00\x56\xFF\xD0\x78", 8);
    std::string out = "\xFF\xD8" + JpegSegment(0xE0, std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14)) +
                      JpegSegment(0xDB, std::string(1, '\0') + std::string(64, '\x01')) +
                      JpegSegment(0xC0, "\x08" + Be16(height) + Be16(width) + std::string("\x01\x01\x11\x00", 4)) +
                      table + scan;
    // Scans counts all scans: 3 gives the first and two more table-and-scan pairs, and 0 or 1 give
    // one.
    for (int i = 1; i < scans; ++i) out += table + scan;
    return out + "\xFF\xD9";
}

}  // namespace frx::test
