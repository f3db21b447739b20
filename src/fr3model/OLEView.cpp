/*
 * Describes an embedded OLE object's published properties and keeps its size mode, stretch flag
 * and saved object in a container the view owns.
 */
#include "fr3model/OLEView.h"

#include <cmath>

#include "fr3model/ViewRows.h"

namespace frx {

FRX_ENUM_INFO(kSizeModeInfo, "fsmClip", "fsmScale");

using O = TfrxOLEView;
// The saved object goes out as "OLE" bytes only while the container holds an object.
const ClassInfo& TfrxOLEView::StaticClassInfo() {
    static const PropInfo props[] = {
        view_rows::BrushStyle,
        view_rows::FillColor,
        Int<&O::Cursor>("Cursor", 0),
        view_rows::DataField,
        view_rows::DataSet,
        view_rows::DataSetName,
        view_rows::FillType,
        view_rows::Fill,
        view_rows::Frame,
        Enum<&O::SizeMode>("SizeMode", kSizeModeInfo, 0),
        Bool<&O::Stretched, &O::SetStretched>("Stretched", false),
        Str<&TfrxView::TagStr, &TfrxView::SetTagStr>("TagStr"),
        view_rows::URL,
        Bytes<&O::OleData, &O::SetOleData>("OLE", StoredIf<&O::HasOleObject>()),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxOLEView", &TfrxView::StaticClassInfo(), props,
                                &CreateComponent<TfrxOLEView>);
    return info;
}

TfrxOLEView::TfrxOLEView(TfrxComponent* owner) : TfrxView(owner) {
    TFont font;
    font.SetName("Tahoma");
    font.SetSize(8);
    SetFont(font);
}

// True only stores the flag. False with an object sets the object's extent from the view's pixel
// size, so 96 pixels become 2540 hundredths of a millimetre.
void TfrxOLEView::SetStretched(bool value) {
    FStretched = value;
    if (value || !FContainer.HasObject()) return;
    // Pixels at 96 per inch to hundredths of a millimetre.
    auto hundredthsMm = [](double pixels) { return static_cast<int>(std::lround(pixels * 2540 / 96)); };
    FContainer.SetObjectExtent({hundredthsMm(Width()), hundredthsMm(Height())});
}

void TfrxOLEView::SetOleData(const std::string& bytes) {
    if (!FContainer.LoadFromBytes(bytes)) throw std::invalid_argument("not a saved OLE object");
}

}  // namespace frx
