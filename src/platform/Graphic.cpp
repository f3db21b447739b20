/*
 * Reads an image's width and height in screen pixels from the header bytes of a bitmap, metafile,
 * icon or JPEG file, without decoding any pixels. ReadGraphicSize picks one reader per kind. Each
 * reader checks a signature and a minimum length first, and returns nullopt when they fail.
 * Metafile extents are turned into pixels at 96 per inch through Pixels. JPEG files are walked
 * segment by segment with JpegSegments until the first start-of-frame segment.
 */
#include "platform/Graphic.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/ByteOrder.h"
#include "platform/JpegSegments.h"

namespace frx {

using byte_order::I16;
using byte_order::I32;
using byte_order::U16;
using byte_order::U16BigEndian;
using byte_order::U8;

namespace {

constexpr double kScreenPixelsPerInch = 96;
constexpr double kHundredthsMmPerInch = 2540;

// The absolute value accepts a frame given right-to-left or bottom-to-top, and the result is
// rounded to the nearest pixel. Example: 2880 units at 1440 units per inch gives 2880 * 96 / 1440
// = 192 pixels.
int Pixels(double extent, double unitsPerInch) {
    return static_cast<int>(std::lround(std::abs(extent) * kScreenPixelsPerInch / unitsPerInch));
}

std::optional<TGraphicSize> BitmapSize(std::string_view b) {
    if (b.size() < 26 || b.substr(0, 2) != "BM") return std::nullopt;
    // The header size sits at offset 14. A 12-byte header keeps its extents as unsigned 16-bit
    // values at 18 and 20, while an info header keeps them as signed 32-bit values at 18 and 22.
    if (I32(b, 14) == 12)  // the old core header: 16-bit extents
        return TGraphicSize{static_cast<int>(U16(b, 18)), static_cast<int>(U16(b, 20))};
    // A negative height marks a top-down bitmap.
    return TGraphicSize{I32(b, 18), std::abs(I32(b, 22))};
}

std::optional<TGraphicSize> MetafileSize(std::string_view b) {
    constexpr std::string_view kPlaceableKey = "\xD7\xCD\xC6\x9A";
    if (b.size() >= 16 && b.substr(0, 4) == kPlaceableKey) {
        // The placeable header holds left, top, right and bottom as signed 16-bit values at 6 to
        // 13, followed by the units per inch at 14. A zero there would divide by zero in Pixels.
        const std::uint32_t inch = U16(b, 14);
        if (inch == 0) return std::nullopt;
        return TGraphicSize{Pixels(I16(b, 10) - I16(b, 6), inch), Pixels(I16(b, 12) - I16(b, 8), inch)};
    }
    // Enhanced: record type 1, the " EMF" signature, the picture frame in hundredths of a millimetre.
    if (b.size() >= 44 && I32(b, 0) == 1 && b.substr(40, 4) == " EMF")
        return TGraphicSize{Pixels(I32(b, 32) - I32(b, 24), kHundredthsMmPerInch),
                            Pixels(I32(b, 36) - I32(b, 28), kHundredthsMmPerInch)};
    return std::nullopt;
}

std::optional<TGraphicSize> IconSize(std::string_view b) {
    if (b.size() < 8 || U16(b, 0) != 0 || U16(b, 2) != 1 || U16(b, 4) == 0) return std::nullopt;
    auto extent = [&b](std::size_t at) {  // 0 stands for 256
        const int v = static_cast<int>(U8(b, at));
        return v == 0 ? 256 : v;
    };
    // The directory entry of the first image starts at offset 6, with its width byte at 6 and its
    // height byte at 7.
    return TGraphicSize{extent(6), extent(7)};
}

std::optional<TGraphicSize> JpegSize(std::string_view b) {
    if (b.size() < 4 || b.substr(0, 2) != "\xFF\xD8") return std::nullopt;
    JpegSegments segments(b);
    while (const auto segment = segments.Next()) {
        if (!IsJpegStartOfFrame(segment->Marker)) continue;
        if (segment->Payload.size() < 5) return std::nullopt;
        // The frame payload starts with a precision byte, then holds the height at offset 1 and
        // the width at offset 3, both big-endian, so width is read from 3.
        return TGraphicSize{static_cast<int>(U16BigEndian(segment->Payload, 3)),
                            static_cast<int>(U16BigEndian(segment->Payload, 1))};
    }
    return std::nullopt;
}

}  // namespace

std::optional<TGraphicSize> ReadGraphicSize(TGraphicKind kind, std::string_view bytes) {
    switch (kind) {
        case TGraphicKind::Bitmap: return BitmapSize(bytes);
        case TGraphicKind::Metafile: return MetafileSize(bytes);
        case TGraphicKind::Icon: return IconSize(bytes);
        case TGraphicKind::JPEGImage: return JpegSize(bytes);
    }
    // This is reached only for a value outside the four enumerators.
    return std::nullopt;
}

}  // namespace frx
