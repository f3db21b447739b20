#include "platform/JpegSegments.h"

#include "platform/ByteOrder.h"

namespace frx {

using byte_order::U16BigEndian;
using byte_order::U8;

namespace {

// TEM, the restart markers, start and end of image carry no length.
bool StandsAlone(unsigned marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9); }

}  // namespace

bool IsJpegStartOfFrame(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Inside the coded data 0xFF is followed by a stuffed 0 or a restart marker;
// anything else is the next segment's marker.
void JpegSegments::SkipEntropyCodedData() {
    while (FPos + 1 < FBytes.size()) {
        if (U8(FBytes, FPos) != 0xFF) {
            ++FPos;
            continue;
        }
        const unsigned next = U8(FBytes, FPos + 1);
        if (next == 0xFF)
            ++FPos;
        else if (next == 0 || (next >= 0xD0 && next <= 0xD7))
            FPos += 2;
        else
            return;
    }
    FPos = FBytes.size();
}

std::optional<JpegSegment> JpegSegments::Next() {
    if (FInScan) SkipEntropyCodedData();
    FInScan = false;
    if (FPos + 2 > FBytes.size() || U8(FBytes, FPos) != 0xFF) return std::nullopt;
    while (FPos + 2 < FBytes.size() && U8(FBytes, FPos + 1) == 0xFF) ++FPos;  // fill bytes
    const unsigned marker = U8(FBytes, FPos + 1);
    FPos += 2;
    if (StandsAlone(marker)) return JpegSegment{marker, {}};
    if (FPos + 2 > FBytes.size()) return std::nullopt;
    const std::size_t length = U16BigEndian(FBytes, FPos);
    if (length < 2 || FPos + length > FBytes.size()) return std::nullopt;
    JpegSegment segment{marker, FBytes.substr(FPos + 2, length - 2)};
    FPos += length;
    FInScan = marker == kJpegStartOfScan;
    return segment;
}

}  // namespace frx
