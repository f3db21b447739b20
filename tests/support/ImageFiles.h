#pragma once
// Small, whole image files of each kind a picture holds, for tests.
#include <cstdint>
#include <string>

namespace frx::test {

std::string Le16(std::int32_t v);
std::string Le32(std::int32_t v);

// Uncompressed, bottom-up, with a full colour table up to 8 bits a pixel.
std::string BitmapFile(int width, int height, int bitsPerPixel = 24);
// A placeable metafile: header, metafile header, one set-map-mode record and
// the end-of-file record.
std::string PlaceableMetafileFile(int right, int bottom, int unitsPerInch);
// The header record (frame in hundredths of a millimetre) and the end-of-file record.
std::string EnhancedMetafileFile(int frameRight, int frameBottom);
// One 32-bit image: bitmap info header, colour pixels and the AND mask.
std::string IconFile(int width, int height);
// Baseline JPEG markers with one component; `scans` scans, the later ones
// each after a table segment as in a progressive image. The coded data holds a
// stuffed 0xFF and a restart marker. Not meant to decode to a picture.
std::string JpegFile(int width, int height, int scans = 1);

}  // namespace frx::test
