#pragma once
// The marker segments of a JPEG file, one after the other.
#include <cstddef>
#include <optional>
#include <string_view>

namespace frx {

struct JpegSegment {
    unsigned Marker = 0;       // the byte after 0xFF
    std::string_view Payload;  // after the length field; empty for markers without one
};

constexpr unsigned kJpegStartOfScan = 0xDA;
constexpr unsigned kJpegEndOfImage = 0xD9;

// Start-of-frame markers: 0xC0 to 0xCF except the table and arithmetic-coding ones.
bool IsJpegStartOfFrame(unsigned marker);

// Walks the segments after the start-of-image marker (which the caller checks).
// The entropy-coded data that follows a start of scan is passed over, so every
// segment up to the end-of-image marker is seen.
class JpegSegments {
public:
    explicit JpegSegments(std::string_view bytes) : FBytes(bytes) {}
    // None when the bytes end, or when no marker stands where one must.
    std::optional<JpegSegment> Next();

private:
    void SkipEntropyCodedData();

    std::string_view FBytes;
    std::size_t FPos = 2;
    bool FInScan = false;
};

}  // namespace frx
