/*
 * TfrxCustomLineView registers no properties of its own and only links to TfrxStretcheable.
 * TfrxLineView publishes the line values, TagStr and the shared Frame row, and registers its
 * factory.
 */
#include "fr3model/LineView.h"

#include "fr3model/ViewRows.h"

namespace frx {

const ClassInfo& TfrxCustomLineView::StaticClassInfo() {
    static const ClassInfo& info = *new ClassInfo("TfrxCustomLineView", &TfrxStretcheable::StaticClassInfo(), {});
    return info;
}

using L = TfrxCustomLineView;
const ClassInfo& TfrxLineView::StaticClassInfo() {
    // Entries point at members through L, the base class, so the table reads and writes the fields
    // that TfrxCustomLineView holds.
    static const PropInfo props[] = {
        Int<&L::Color>("Color", 0x1FFFFFFF),
        Str<&TfrxView::TagStr, &TfrxView::SetTagStr>("TagStr"),
        Bool<&L::ArrowEnd>("ArrowEnd", false),
        Int<&L::ArrowLength>("ArrowLength", 20),
        Bool<&L::ArrowSolid>("ArrowSolid", false),
        Bool<&L::ArrowStart>("ArrowStart", false),
        Int<&L::ArrowWidth>("ArrowWidth", 5),
        view_rows::Frame,
        Bool<&L::Diagonal>("Diagonal", false),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxLineView", &TfrxCustomLineView::StaticClassInfo(), props,
                                &CreateComponent<TfrxLineView>);
    return info;
}

}  // namespace frx
