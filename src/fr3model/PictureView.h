#pragma once
// The picture object: an image held in the template, or taken from a data field
// or a file at run time.
#include <cstdint>
#include <string>

#include "fr3model/Picture.h"
#include "fr3model/View.h"

namespace frx {

class TfrxPictureView : public TfrxView {
    FRX_CLASS_INFO
public:
    explicit TfrxPictureView(TfrxComponent* owner);

    int Cursor = 0;
    bool Center = false;
    std::string FileLink;
    int ImageIndex = 0;
    bool KeepAspectRatio = true;
    bool Stretched = true;
    bool HightQuality = false;
    bool Transparent = false;
    std::int32_t TransparentColor = 16777215;
    // Whether ImageIndex, resp. the picture itself, is written.
    bool StoreImageIndex = false;
    bool StorePicture = true;

    bool AutoSize() const { return FAutoSize; }
    // True sizes the view to its graphic, now and after every change of the picture.
    void SetAutoSize(bool value);

    const TfrxPicture& Picture() const { return FPicture; }
    TfrxPicture& Picture() { return FPicture; }
    void SetPicture(const TfrxPicture& value) { FPicture = value; }
    // Set by every change of the picture, so that a drawn copy is known to be stale.
    bool PictureChanged() const { return FPictureChanged; }

    bool IsImageIndexStored() const { return StoreImageIndex; }
    bool IsPictureStored() const { return StorePicture; }

private:
    void ApplyAutoSize();

    TfrxPicture FPicture;
    bool FAutoSize = false;
    bool FPictureChanged = false;
};

}  // namespace frx
