/*
 * Declares the picture view's published rows on top of TfrxView's table and keeps the view's size
 * tied to its picture. The constructor hooks the picture's OnChange, so each change of the graphic
 * sets FPictureChanged and reapplies AutoSize. SetAutoSize stores the flag and applies it at once.
 */
#include "fr3model/PictureView.h"

#include "fr3model/ViewRows.h"

namespace frx {

using P = TfrxPictureView;
const ClassInfo& TfrxPictureView::StaticClassInfo() {
    static const PropInfo props[] = {
        Int<&P::Cursor>("Cursor", 0),
        Bool<&P::AutoSize, &P::SetAutoSize>("AutoSize", false),
        Bool<&P::Center>("Center", false),
        view_rows::DataField,
        view_rows::DataSet,
        view_rows::DataSetName,
        view_rows::Frame,
        view_rows::FillType,
        view_rows::Fill,
        Str<&P::FileLink>("FileLink"),
        Int<&P::ImageIndex>("ImageIndex", {}, StoredIf<&P::IsImageIndexStored>()),
        Bool<&P::KeepAspectRatio>("KeepAspectRatio", true),
        Nested<static_cast<const TfrxPicture& (P::*)() const>(&P::Picture), &P::SetPicture>(
            "Picture", StoredIf<&P::IsPictureStored>()),
        Bool<&P::Stretched>("Stretched", true),
        Str<&TfrxView::TagStr, &TfrxView::SetTagStr>("TagStr"),
        view_rows::URL,
        Bool<&P::HightQuality>("HightQuality"),
        Bool<&P::Transparent>("Transparent"),
        Int<&P::TransparentColor>("TransparentColor"),
    };
    // The base table comes first, so TfrxView's rows precede these. Create() hands out
    // CreateComponent<TfrxPictureView> for this class.
    static const ClassInfo& info = *new ClassInfo("TfrxPictureView", &TfrxView::StaticClassInfo(), props,
                                &CreateComponent<TfrxPictureView>);
    return info;
}

TfrxPictureView::TfrxPictureView(TfrxComponent* owner) : TfrxView(owner) {
    // The hook captures this. SetPicture goes through TfrxPicture's operator=, which copies only
    // the graphic, so this hook stays in place and fires for the copied graphic.
    FPicture.OnChange = [this] {
        FPictureChanged = true;
        ApplyAutoSize();
    };
}

void TfrxPictureView::SetAutoSize(bool value) {
    FAutoSize = value;
    ApplyAutoSize();
}

void TfrxPictureView::ApplyAutoSize() {
    // Does nothing while AutoSize is off or the picture is empty. A graphic whose size
    // ReadGraphicSize cannot read leaves Width and Height as they were.
    if (!FAutoSize || FPicture.Empty()) return;
    const auto& graphic = *FPicture.Graphic();
    if (const auto size = ReadGraphicSize(graphic.Kind, graphic.Bytes)) {
        SetWidth(size->Width);
        SetHeight(size->Height);
    }
}

}  // namespace frx
