/*
 * Defines the barcode view's metadata and its starting font. The row table mixes the barcode's own
 * fields with rows shared by views. The constructor sets the font before anything is read into the
 * object.
 */
#include "fr3model/BarCodeView.h"

#include "fr3model/ViewRows.h"

namespace frx {

// Names the barcode kinds for the BarType row, in the same order as TfrxBarcodeType's enumerators.
FRX_ENUM_INFO(kBarcodeTypeInfo, "bcCode_2_5_interleaved", "bcCode_2_5_industrial", "bcCode_2_5_matrix", "bcCode39",
              "bcCode39Extended", "bcCode128", "bcCode128A", "bcCode128B", "bcCode128C", "bcCode93",
              "bcCode93Extended", "bcCodeMSI", "bcCodePostNet", "bcCodeCodabar", "bcCodeEAN8", "bcCodeEAN13",
              "bcCodeUPC_A", "bcCodeUPC_E0", "bcCodeUPC_E1", "bcCodeUPC_Supp2", "bcCodeUPC_Supp5", "bcCodeEAN128",
              "bcCodeEAN128A", "bcCodeEAN128B", "bcCodeEAN128C");
// Names for the HAlign row. The row's declared default 0 is the first name, haLeft, which is also
// the field's start value.
FRX_ENUM_INFO(kBarcodeHAlignInfo, "haLeft", "haRight", "haCenter", "haBlock");

using C = TfrxComponent;
using B = TfrxBarCodeView;
const ClassInfo& TfrxBarCodeView::StaticClassInfo() {
    static const PropInfo props[] = {
        Enum<&B::BarType>("BarType", kBarcodeTypeInfo),
        view_rows::BrushStyle,
        Bool<&B::CalcCheckSum>("CalcCheckSum", false),
        view_rows::FillType,
        view_rows::Fill,
        Int<&B::Cursor>("Cursor", 0),
        view_rows::DataField,
        view_rows::DataSet,
        view_rows::DataSetName,
        Str<&B::Expression>("Expression"),
        view_rows::Frame,
        Enum<&B::HAlign>("HAlign", kBarcodeHAlignInfo, 0),
        Int<&B::Rotation>("Rotation"),
        Bool<&B::ShowText>("ShowText", true),
        Str<&TfrxView::TagStr, &TfrxView::SetTagStr>("TagStr"),
        Str<&B::Text>("Text"),
        view_rows::URL,
        Float<&B::WideBarRatio>("WideBarRatio"),
        Float<&B::Zoom>("Zoom"),
        Nested<static_cast<const TFont& (C::*)() const>(&C::Font), &C::SetFont>("Font",
                                                                                 StoredIf<&C::IsFontStored>()),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxBarCodeView", &TfrxView::StaticClassInfo(), props,
                                &CreateComponent<TfrxBarCodeView>);
    return info;
}

TfrxBarCodeView::TfrxBarCodeView(TfrxComponent* owner) : TfrxView(owner) {
    // Sets only name and size on a fresh TFont, so every other font setting keeps TFont's defaults
    // when SetFont applies it.
    TFont font;
    font.SetName("Arial");
    font.SetSize(9);
    SetFont(font);
}

}  // namespace frx
