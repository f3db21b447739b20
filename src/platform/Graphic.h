#pragma once
// The four image kinds a picture can hold, their size in screen pixels read
// from the image file's own header, and a check that a file is whole.
#include <optional>
#include <string>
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

// What keeps the bytes from being a whole, well-formed image file of that kind
// (a foreign or cut-short file, header sizes that disagree with the data, a
// JPEG image without its end-of-image marker); empty when they are one. Bytes
// after the image are allowed. See GraphicCheck.cpp for what each kind must hold.
std::string FindGraphicDamage(TGraphicKind kind, std::string_view bytes);

}  // namespace frx
