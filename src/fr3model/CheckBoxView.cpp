/*
 * Gives the check box view its metadata and a 5 mm square size. Its table combines its own check
 * and style fields with view rows shared through ViewRows.h, including the data field and data set
 * rows.
 */
#include "fr3model/CheckBoxView.h"

#include "fr3model/Page.h"
#include "fr3model/ViewRows.h"

namespace frx {

FRX_ENUM_INFO(kCheckStyleInfo, "csCross", "csCheck", "csLineCross", "csPlus");
// UncheckStyle's row declares 0, the first name here, usEmpty, which is also the field's start
// value.
FRX_ENUM_INFO(kUncheckStyleInfo, "usEmpty", "usCross", "usLineCross", "usMinus");

using K = TfrxCheckBoxView;
const ClassInfo& TfrxCheckBoxView::StaticClassInfo() {
    static const PropInfo props[] = {
        view_rows::BrushStyle,
        Int<&K::CheckColor>("CheckColor"),
        Bool<&K::Checked>("Checked", true),
        Enum<&K::CheckStyle>("CheckStyle", kCheckStyleInfo),
        view_rows::FillColor,
        Int<&K::Cursor>("Cursor", 0),
        view_rows::DataField,
        view_rows::DataSet,
        view_rows::DataSetName,
        Str<&K::Expression>("Expression"),
        view_rows::Frame,
        Str<&TfrxView::TagStr, &TfrxView::SetTagStr>("TagStr"),
        Enum<&K::UncheckStyle>("UncheckStyle", kUncheckStyleInfo, 0),
        view_rows::URL,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxCheckBoxView", &TfrxView::StaticClassInfo(), props,
                                &CreateComponent<TfrxCheckBoxView>);
    return info;
}

TfrxCheckBoxView::TfrxCheckBoxView(TfrxComponent* owner) : TfrxView(owner) {
    // Both sides use kPixelsPerMm, which is why Page.h is included.
    SetWidth(5 * kPixelsPerMm);
    SetHeight(5 * kPixelsPerMm);
}

}  // namespace frx
