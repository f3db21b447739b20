/*
 * Publishes the shape view's properties for the class table, mixing the shared view rows with its
 * own Cursor, Curve and Shape rows and naming TfrxView as the parent class.
 */
#include "fr3model/ShapeView.h"

#include "fr3model/ViewRows.h"

namespace frx {

// Names follow the order of TfrxShapeKind's enumerators, so the default index 0 in the Shape row
// is skRectangle.
FRX_ENUM_INFO(kShapeKindInfo, "skRectangle", "skRoundRectangle", "skEllipse", "skTriangle", "skDiamond",
              "skDiagonal1", "skDiagonal2");

using S = TfrxShapeView;
const ClassInfo& TfrxShapeView::StaticClassInfo() {
    static const PropInfo props[] = {
        view_rows::FillColor,
        Int<&S::Cursor>("Cursor", 0),
        Int<&S::Curve>("Curve", 0),
        view_rows::FillType,
        view_rows::Fill,
        view_rows::Frame,
        Enum<&S::Shape>("Shape", kShapeKindInfo, 0),
        Str<&TfrxView::TagStr, &TfrxView::SetTagStr>("TagStr"),
        view_rows::URL,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxShapeView", &TfrxView::StaticClassInfo(), props,
                                &CreateComponent<TfrxShapeView>);
    return info;
}

}  // namespace frx
