#include "fr3model/Picture.h"

#include "fr3model/Filer.h"
#include "platform/ByteOrder.h"

namespace frx {

using byte_order::AppendU32;

const ClassInfo& TfrxPicture::StaticClassInfo() {
    static const ClassInfo info("TPicture", nullptr, {});
    return info;
}

std::string_view TGraphic::ClassName() const {
    switch (Kind) {
        case TGraphicKind::Bitmap: return "TBitmap";
        case TGraphicKind::Metafile: return "TMetafile";
        case TGraphicKind::Icon: return "TIcon";
        case TGraphicKind::JPEGImage: return "TJPEGImage";
    }
    return {};
}

// Bitmaps and JPEG images carry their length before the file; a metafile's
// length counts its own four bytes too; an icon file has no length before it.
std::string TGraphic::SaveData() const {
    std::string out;
    switch (Kind) {
        case TGraphicKind::Bitmap:
        case TGraphicKind::JPEGImage: AppendU32(out, Bytes.size()); break;
        case TGraphicKind::Metafile: AppendU32(out, Bytes.size() + 4); break;
        case TGraphicKind::Icon: break;
    }
    out += Bytes;
    return out;
}

TfrxPicture& TfrxPicture::operator=(const TfrxPicture& other) {
    if (this != &other) {
        FGraphic = other.FGraphic;
        Changed();
    }
    return *this;
}

void TfrxPicture::SetGraphic(TGraphicKind kind, std::string bytes) {
    FGraphic = TGraphic{kind, std::move(bytes)};
    Changed();
}

void TfrxPicture::Clear() {
    FGraphic.reset();
    Changed();
}

void TfrxPicture::Changed() {
    if (OnChange) OnChange();
}

void TfrxPicture::DefineProperties(TFiler& filer) const {
    filer.DefineBinaryProperty("Data", FGraphic.has_value(), [this](std::string& out) {
        const std::string_view name = FGraphic->ClassName();
        out.push_back(static_cast<char>(name.size()));
        out += name;
        out += FGraphic->SaveData();
    });
}

}  // namespace frx
