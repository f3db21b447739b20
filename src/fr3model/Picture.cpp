/*
 * Stores a picture's only published row, Data, and converts a TGraphic to and from that
 * defined-data form. Data() writes a length byte, the graphic's class name and then SaveData's
 * bytes. SetData parses the same layout back, checks the length prefix and installs the graphic
 * through SetGraphic. Every change of the graphic goes through Changed(), which calls OnChange
 * when one is set.
 */
#include "fr3model/Picture.h"

#include <stdexcept>

#include "fr3model/PropTable.h"
#include "platform/ByteOrder.h"

namespace frx {

using byte_order::AppendU32;
using byte_order::U32;

using P = TfrxPicture;
const ClassInfo& TfrxPicture::StaticClassInfo() {
    static const PropInfo props[] = {
        Bytes<&P::Data, &P::SetData>("Data", StoredIf<&P::HasGraphic>()),
    };
    // Allocated once and never freed, as FRX_CLASS_INFO requires. The Data row is written only
    // while a graphic is present.
    static const ClassInfo& info = *new ClassInfo("TPicture", nullptr, props);
    return info;
}

std::string_view TGraphic::ClassName() const {
    switch (Kind) {
        case TGraphicKind::Bitmap: return "TBitmap";
        case TGraphicKind::Metafile: return "TMetafile";
        case TGraphicKind::Icon: return "TIcon";
        case TGraphicKind::JPEGImage: return "TJPEGImage";
    }
    // Reached only for a Kind value outside the four cases.
    return {};
}

// Bitmaps and JPEG images carry their length before the file; a metafile's
// length counts its own four bytes too; an icon file has no length before it.
std::string TGraphic::SaveData() const {
    std::string out;
    switch (Kind) {
        case TGraphicKind::Bitmap:
        case TGraphicKind::JPEGImage: AppendU32(out, Bytes.size()); break;
        // For example, a 100-byte metafile gets the prefix 104, while a 100-byte bitmap gets 100.
        case TGraphicKind::Metafile: AppendU32(out, Bytes.size() + 4); break;
        case TGraphicKind::Icon: break;
    }
    out += Bytes;
    return out;
}

TfrxPicture& TfrxPicture::operator=(const TfrxPicture& other) {
    if (this != &other) {
        // Only the graphic is copied; this picture's OnChange stays and fires for the new graphic.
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

std::string TfrxPicture::Data() const {
    if (!FGraphic) return {};
    const std::string_view name = FGraphic->ClassName();
    // The class name's length takes a single byte; for "TBitmap" the output starts with byte 7
    // followed by the seven letters.
    std::string out(1, static_cast<char>(name.size()));
    out += name;
    out += FGraphic->SaveData();
    return out;
}

void TfrxPicture::SetData(const std::string& bytes) {
    const std::string_view all = bytes;
    // Rejects empty input and a length byte that points past the end; for example, a first byte of
    // 7 needs at least 8 bytes in all.
    if (all.empty() || all.size() < 1 + static_cast<unsigned char>(all[0]))
        throw std::invalid_argument("picture data without a graphic class");
    const std::string_view name = all.substr(1, static_cast<unsigned char>(all[0]));
    std::string_view data = all.substr(1 + name.size());
    for (TGraphicKind kind : {TGraphicKind::Bitmap, TGraphicKind::Metafile, TGraphicKind::Icon,
                              TGraphicKind::JPEGImage}) {
        // The name must equal a kind's class name exactly; if no kind matches, the loop ends at
        // the unknown-class throw.
        if (TGraphic{kind, {}}.ClassName() != name) continue;
        if (kind != TGraphicKind::Icon) {
            // The length before the file; a metafile's counts its own four bytes.
            const std::uint64_t own = kind == TGraphicKind::Metafile ? 4 : 0;
            // For example, a 10-byte bitmap file arrives as 14 bytes with prefix 10, and the same
            // 10 bytes as a metafile carry prefix 14. Testing against own first keeps the
            // subtraction from going below zero.
            if (data.size() < 4 || U32(data, 0) < own || U32(data, 0) - own != data.size() - 4)
                throw std::invalid_argument("picture data of the wrong length");
            data.remove_prefix(4);
        }
        // Every throw comes before this point, so a failed load leaves FGraphic untouched.
        SetGraphic(kind, std::string(data));
        return;
    }
    throw std::invalid_argument("unknown graphic class " + std::string(name));
}

}  // namespace frx
