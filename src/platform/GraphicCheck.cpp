#include <cstdint>

#include "platform/ByteOrder.h"
#include "platform/Graphic.h"
#include "platform/JpegSegments.h"

// What a file of each kind must hold to be taken, as far as an image reader
// relies on it:
// - bitmap: "BM"; a core (12-byte) or info (40 bytes or more) header; one
//   plane; 1, 4, 8, 16, 24 or 32 bits a pixel; no compression, RLE or bit-field
//   masks that suit the bit count; colour table and masks before the pixel
//   data; the pixel data (rows padded to 4 bytes, or the header's image size for
//   RLE) inside the file. The file-size field is not checked: writers often
//   leave it 0, and readers go by the bytes they are given.
// - metafile: placeable, with the right header checksum, a unit per inch and a
//   Windows metafile whose stated size lies inside the file and whose records
//   end with the end-of-file record; or enhanced, whose header and records
//   agree with its stated size and end with the end-of-file record.
// - icon: an icon directory of at least one image, each image inside the file
//   and starting with a bitmap info header or a PNG signature.
// - JPEG: start of image, every segment whole, a frame header with non-zero
//   extents before the first scan, and the end-of-image marker after a scan.

namespace frx {

using byte_order::I32;
using byte_order::U16;
using byte_order::U16BigEndian;
using byte_order::U32;
using byte_order::U8;

namespace {

using Size = std::uint64_t;

std::string Count(Size n) { return std::to_string(n); }

std::string BitmapCompressionDamage(unsigned compression, unsigned bits) {
    switch (compression) {
        case 0: return {};
        case 1: return bits == 8 ? std::string() : "RLE8 compression with " + Count(bits) + " bits a pixel";
        case 2: return bits == 4 ? std::string() : "RLE4 compression with " + Count(bits) + " bits a pixel";
        case 3: return bits == 16 || bits == 32 ? std::string() : "bit-field masks with " + Count(bits) + " bits a pixel";
        default: return "unsupported bitmap compression " + Count(compression);
    }
}

std::string BitmapDamage(std::string_view b) {
    constexpr Size kFileHeader = 14;
    if (b.size() < kFileHeader + 4 || b.substr(0, 2) != "BM") return "not a Windows bitmap file";
    const Size headerSize = U32(b, 14);
    const bool core = headerSize == 12;
    if (!core && headerSize < 40) return "unknown bitmap header size " + Count(headerSize);
    if (kFileHeader + headerSize > b.size()) return "bitmap header cut short";
    const std::int64_t width = core ? U16(b, 18) : I32(b, 18);
    const std::int64_t height = core ? U16(b, 20) : I32(b, 22);
    const unsigned planes = U16(b, core ? 22 : 26);
    const unsigned bits = U16(b, core ? 24 : 28);
    const unsigned compression = core ? 0 : U32(b, 30);
    if (width <= 0 || height == 0) return "bitmap without pixels";
    if (planes != 1) return "bitmap with " + Count(planes) + " planes";
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return "bitmap with " + Count(bits) + " bits a pixel";
    if (std::string damage = BitmapCompressionDamage(compression, bits); !damage.empty()) return damage;

    Size colours = core ? 0 : U32(b, 46);
    if (colours == 0 && bits <= 8) colours = Size{1} << bits;
    const Size masks = compression == 3 && headerSize == 40 ? 12 : 0;
    const Size tablesEnd = kFileHeader + headerSize + masks + colours * (core ? 3 : 4);
    const Size pixelsAt = U32(b, 10);
    if (pixelsAt < tablesEnd)
        return "bitmap pixel data at offset " + Count(pixelsAt) + " overlaps the colour table ending at " +
               Count(tablesEnd);
    if (pixelsAt > b.size()) return "bitmap pixel data offset " + Count(pixelsAt) + " lies past the end of the file";
    const Size stored = b.size() - pixelsAt;
    if (compression == 1 || compression == 2) {
        const Size imageSize = U32(b, 34);
        if (imageSize == 0 || imageSize > stored)
            return "RLE bitmap data of " + Count(imageSize) + " bytes, " + Count(stored) + " stored";
        return {};
    }
    const Size rowBytes = (static_cast<Size>(width) * bits + 31) / 32 * 4;
    const Size rows = static_cast<Size>(height < 0 ? -height : height);
    if (rows > stored / rowBytes)
        return "bitmap pixel data cut short: " + Count(rows) + " rows of " + Count(rowBytes) + " bytes, " +
               Count(stored) + " bytes stored";
    return {};
}

// The Windows metafile after a placeable header: its header, then records of
// a size in words and a function, the function 0 ending the metafile.
std::string WindowsMetafileDamage(std::string_view m) {
    constexpr Size kHeader = 18;
    if (m.size() < kHeader || (U16(m, 0) != 1 && U16(m, 0) != 2) || U16(m, 2) != 9)
        return "no Windows metafile header after the placeable header";
    const Size length = Size{U32(m, 6)} * 2;
    if (length < kHeader || length > m.size())
        return "metafile of " + Count(length) + " bytes, " + Count(m.size()) + " stored";
    for (Size pos = kHeader; pos + 6 <= length;) {
        const Size recordBytes = Size{U32(m, pos)} * 2;
        if (recordBytes < 6 || recordBytes > length - pos)
            return "metafile record at offset " + Count(pos) + " does not fit the metafile";
        if (U16(m, pos + 4) == 0) return {};
        pos += recordBytes;
    }
    return "metafile without its end-of-file record";
}

std::string PlaceableMetafileDamage(std::string_view b) {
    constexpr Size kHeader = 22;
    if (b.size() < kHeader) return "placeable metafile header cut short";
    unsigned checksum = 0;
    for (Size at = 0; at < 20; at += 2) checksum ^= U16(b, at);
    if (checksum != U16(b, 20)) return "placeable metafile header checksum does not match";
    if (U16(b, 14) == 0) return "placeable metafile without units per inch";
    return WindowsMetafileDamage(b.substr(kHeader));
}

std::string EnhancedMetafileDamage(std::string_view b) {
    constexpr Size kMinHeader = 88;
    constexpr std::uint32_t kEndOfFile = 14;
    const Size headerSize = U32(b, 4);
    const Size length = U32(b, 48);
    if (headerSize < kMinHeader || headerSize % 4 != 0)
        return "enhanced metafile header size " + Count(headerSize) + " is not valid";
    if (length > b.size()) return "enhanced metafile of " + Count(length) + " bytes, " + Count(b.size()) + " stored";
    for (Size pos = 0; pos + 8 <= length;) {
        const Size recordBytes = U32(b, pos + 4);
        if (recordBytes < 8 || recordBytes % 4 != 0 || recordBytes > length - pos)
            return "enhanced metafile record at offset " + Count(pos) + " does not fit the metafile";
        if (U32(b, pos) == kEndOfFile) return {};
        pos += recordBytes;
    }
    return "enhanced metafile without its end-of-file record";
}

std::string MetafileDamage(std::string_view b) {
    if (b.size() >= 4 && b.substr(0, 4) == "\xD7\xCD\xC6\x9A") return PlaceableMetafileDamage(b);
    if (b.size() >= 88 && U32(b, 0) == 1 && b.substr(40, 4) == " EMF") return EnhancedMetafileDamage(b);
    return "neither a placeable nor an enhanced Windows metafile";
}

std::string IconDamage(std::string_view b) {
    constexpr Size kEntryBytes = 16;
    constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
    if (b.size() < 6 || U16(b, 0) != 0 || U16(b, 2) != 1) return "not a Windows icon file";
    const Size count = U16(b, 4);
    if (count == 0) return "icon file without images";
    const Size directoryEnd = 6 + kEntryBytes * count;
    if (directoryEnd > b.size()) return "icon directory cut short";
    for (Size i = 0; i < count; ++i) {
        const Size entry = 6 + kEntryBytes * i;
        const Size bytes = U32(b, entry + 8);
        const Size at = U32(b, entry + 12);
        if (at < directoryEnd || bytes > b.size() || at > b.size() - bytes)
            return "icon image " + Count(i + 1) + " lies outside the file";
        const std::string_view image = b.substr(at, bytes);
        if (!image.starts_with(kPngSignature) && (image.size() < 40 || U32(image, 0) != 40))
            return "icon image " + Count(i + 1) + " is neither a bitmap nor a PNG image";
    }
    return {};
}

std::string JpegDamage(std::string_view b) {
    if (b.size() < 2 || b.substr(0, 2) != "\xFF\xD8") return "not a JPEG image";
    JpegSegments segments(b);
    bool frame = false, scan = false;
    while (const auto segment = segments.Next()) {
        const std::string_view p = segment->Payload;
        if (IsJpegStartOfFrame(segment->Marker)) {
            if (p.size() < 6 || p.size() != 6 + Size{3} * U8(p, 5)) return "JPEG frame header of the wrong size";
            if (U16BigEndian(p, 1) == 0 || U16BigEndian(p, 3) == 0 || U8(p, 5) == 0) return "JPEG frame without pixels";
            frame = true;
        } else if (segment->Marker == kJpegStartOfScan) {
            if (!frame) return "JPEG scan before any frame header";
            scan = true;
        } else if (segment->Marker == kJpegEndOfImage) {
            return scan ? std::string() : "JPEG image without a scan";
        }
    }
    return "JPEG image cut short or damaged before its end-of-image marker";
}

}  // namespace

std::string FindGraphicDamage(TGraphicKind kind, std::string_view bytes) {
    switch (kind) {
        case TGraphicKind::Bitmap: return BitmapDamage(bytes);
        case TGraphicKind::Metafile: return MetafileDamage(bytes);
        case TGraphicKind::Icon: return IconDamage(bytes);
        case TGraphicKind::JPEGImage: return JpegDamage(bytes);
    }
    return "unknown image kind";
}

}  // namespace frx
