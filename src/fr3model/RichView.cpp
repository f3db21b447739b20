/*
 * Registers the published properties of the rich text view: rows shared with other views, its own
 * options, the FlowTo reference set through its setter, and the RTF under the name RichEdit.
 * ExpressionDelimiters is written only when it differs from "[,]". A creation function is
 * registered, and the parent is TfrxStretcheable.
 */
#include "fr3model/RichView.h"

#include "fr3model/ViewRows.h"

namespace frx {

using R = TfrxRichView;
const ClassInfo& TfrxRichView::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&R::AllowExpressions>("AllowExpressions", true),
        view_rows::BrushStyle,
        view_rows::FillColor,
        Int<&R::Cursor>("Cursor", 0),
        view_rows::DataField,
        view_rows::DataSet,
        view_rows::DataSetName,
        Str<&R::ExpressionDelimiters>("ExpressionDelimiters", StoredIf<&R::IsExpressionDelimitersStored>()),
        Ref<&R::FlowTo, &R::SetFlowTo>("FlowTo"),
        view_rows::FillType,
        view_rows::Fill,
        view_rows::Frame,
        Float<&R::GapX>("GapX"),
        Float<&R::GapY>("GapY"),
        Str<&TfrxView::TagStr, &TfrxView::SetTagStr>("TagStr"),
        view_rows::URL,
        Bool<&R::Wysiwyg>("Wysiwyg", true),
        // The RTF, written also when empty.
        Bytes<&R::RichText>("RichEdit"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxRichView", &TfrxStretcheable::StaticClassInfo(), props,
                                &CreateComponent<TfrxRichView>);
    return info;
}

}  // namespace frx
