#pragma once
// A picture: an optional graphic (bitmap, metafile, icon or JPEG image) kept as
// the bytes of its image file. Written only as the defined property "Data", so
// an empty picture contributes nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fr3model/Persistent.h"
#include "platform/Graphic.h"

namespace frx {

struct TGraphic {
    TGraphicKind Kind = TGraphicKind::Bitmap;
    std::string Bytes;  // the image file

    // "TBitmap", "TMetafile", "TIcon" or "TJPEGImage".
    std::string_view ClassName() const;
    // The graphic as it saves itself inside a picture (see Picture.cpp).
    std::string SaveData() const;
};

class TfrxPicture : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    TfrxPicture() = default;
    // Copies the graphic; the change notification stays with each picture.
    TfrxPicture(const TfrxPicture& other) : TfrxPersistent(), FGraphic(other.FGraphic) {}
    TfrxPicture& operator=(const TfrxPicture& other);

    const std::optional<TGraphic>& Graphic() const { return FGraphic; }
    bool Empty() const { return !FGraphic; }
    bool HasGraphic() const { return FGraphic.has_value(); }
    void SetGraphic(TGraphicKind kind, std::string bytes);
    void Clear();

    // Called after every change of the graphic.
    std::function<void()> OnChange;

    // "Data": the class name with one length byte, then the graphic's data.
    // Loading bytes that hold no graphic throws std::invalid_argument and keeps
    // the picture as it was.
    std::string Data() const;
    void SetData(const std::string& bytes);

private:
    void Changed();

    std::optional<TGraphic> FGraphic;
};

}  // namespace frx
