#include "fr3model/Picture.h"

#include <cstdint>

#include "fr3model/Filer.h"

namespace frx {

namespace {
void AppendLength32(std::string& out, std::size_t length) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
}
}  // namespace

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
        case TGraphicKind::JPEGImage: AppendLength32(out, Bytes.size()); break;
        case TGraphicKind::Metafile: AppendLength32(out, Bytes.size() + 4); break;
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

void TfrxPicture::DefineProperties(TFiler& filer) {
    filer.DefineBinaryProperty("Data", FGraphic.has_value(), [this](std::string& out) {
        const std::string_view name = FGraphic->ClassName();
        out.push_back(static_cast<char>(name.size()));
        out += name;
        out += FGraphic->SaveData();
    });
}

}  // namespace frx
