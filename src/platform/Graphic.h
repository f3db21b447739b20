#pragma once
// The four image kinds a picture can hold, and their size in screen pixels read
// from the image file's own header.
#include <optional>
#include <string_view>

namespace frx {

enum class TGraphicKind { Bitmap, Metafile, Icon, JPEGImage };

struct TGraphicSize {
    int Width = 0;
    int Height = 0;
};

// From the file bytes: a Windows bitmap, an enhanced or placeable Windows
// metafile (sizes at 96 pixels per inch), an icon (its first image) or a JPEG
// image. None when the header is not one of that kind or is cut short.
std::optional<TGraphicSize> ReadGraphicSize(TGraphicKind kind, std::string_view bytes);

}  // namespace frx
