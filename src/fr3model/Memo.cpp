/*
 * Registers the memo's properties in two tables. TfrxCustomMemoView's table holds its base values
 * and the Formats and Highlights collections, which are written as elements. TfrxMemoView's table
 * adds layout, data, font and fill, plus single DisplayFormat and Highlight entries. Those two
 * accessors give the first item of their collection. The stored predicates decide whether one item
 * is written as a property or several as nested elements. Memo text is written through
 * TextAttribute instead of the Memo entry.
 */
#include "fr3model/Memo.h"

#include "fr3model/ViewRows.h"
#include "platform/TextUtil.h"

namespace frx {

FRX_ENUM_INFO(kHAlignInfo, "haLeft", "haRight", "haCenter", "haBlock");
FRX_ENUM_INFO(kVAlignInfo, "vaTop", "vaBottom", "vaCenter");

namespace {
// True when the text has a character other than blanks and control characters.
bool HasContent(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) > ' ') return true;
    return false;
}
}  // namespace

using C = TfrxComponent;
using M = TfrxCustomMemoView;

// The collection entries are written only when they hold two or more items; a single item goes out
// through TfrxMemoView's DisplayFormat or Highlight entry instead.
const ClassInfo& TfrxCustomMemoView::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&M::FirstParaBreak>("FirstParaBreak", false),
        Bool<&M::LastParaBreak>("LastParaBreak", false),
        Int<&M::Cursor>("Cursor", 0),
        Str<&TfrxView::TagStr, &TfrxView::SetTagStr>("TagStr"),
        view_rows::URL,
        Items<static_cast<const TfrxFormats& (M::*)() const>(&M::Formats)>("Formats", PropPlace::Element,
                                                                           StoredIf<&M::IsFormatsStored>()),
        Items<static_cast<const TfrxHighlights& (M::*)() const>(&M::Highlights)>(
            "Highlights", PropPlace::Element, StoredIf<&M::IsHighlightsStored>()),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxCustomMemoView", &TfrxStretcheable::StaticClassInfo(), props);
    return info;
}

const ClassInfo& TfrxMemoView::StaticClassInfo() {
    // DisplayFormat and Highlight pair a const accessor for reading, which never adds an item,
    // with a non-const one for editing, which adds the first item on demand. Color is never
    // written because it comes from the fill.
    static const PropInfo props[] = {
        Bool<&M::AutoWidth>("AutoWidth", false),
        Bool<&M::AllowExpressions>("AllowExpressions", true),
        Bool<&M::AllowHTMLTags>("AllowHTMLTags", false),
        view_rows::BrushStyle,
        Float<&M::CharSpacing>("CharSpacing", StoredIf<&M::IsCharSpacingStored>()),
        Bool<&M::Clipped>("Clipped", true),
        Int<&M::Color, &M::SetColor>("Color", {}, kStoredNever),
        view_rows::DataField,
        view_rows::DataSet,
        view_rows::DataSetName,
        NestedMadeOnEdit<static_cast<const TfrxFormat& (M::*)() const>(&M::DisplayFormat),
                         static_cast<TfrxFormat& (M::*)()>(&M::DisplayFormat), &M::SetDisplayFormat>(
            "DisplayFormat", StoredIf<&M::IsDisplayFormatStored>()),
        Str<&M::ExpressionDelimiters>("ExpressionDelimiters", StoredIf<&M::IsExpressionDelimitersStored>()),
        Ref<&M::FlowTo, &M::SetFlowTo>("FlowTo"),
        Nested<static_cast<const TFont& (C::*)() const>(&C::Font), &C::SetFont>("Font",
                                                                                 StoredIf<&C::IsFontStored>()),
        view_rows::Frame,
        view_rows::FillType,
        view_rows::Fill,
        Float<&M::GapX>("GapX", StoredIf<&M::IsGapXStored>()),
        Float<&M::GapY>("GapY", StoredIf<&M::IsGapYStored>()),
        Enum<&M::HAlign>("HAlign", kHAlignInfo, 0),
        Bool<&M::HideZeros>("HideZeros", false),
        NestedMadeOnEdit<static_cast<const TfrxHighlight& (M::*)() const>(&M::Highlight),
                         static_cast<TfrxHighlight& (M::*)()>(&M::Highlight), &M::SetHighlight>(
            "Highlight", StoredIf<&M::IsHighlightStored>()),
        Float<&M::LineSpacing>("LineSpacing", StoredIf<&M::IsLineSpacingStored>()),
        // Written as the Text attribute instead.
        Strings<static_cast<const TStringList& (M::*)() const>(&M::Memo), &M::SetMemo>("Memo", kStoredNever),
        Float<&M::ParagraphGap>("ParagraphGap", StoredIf<&M::IsParagraphGapStored>()),
        Bool<&C::ParentFont, &C::SetParentFont>("ParentFont", true),
        Int<&M::Rotation, &M::SetRotation>("Rotation", 0),
        Bool<&M::RTLReading>("RTLReading", false),
        Str<&M::Style>("Style"),
        Bool<&M::SuppressRepeated>("SuppressRepeated", false),
        Bool<&M::Underlines>("Underlines", false),
        Bool<&M::UseDefaultCharset>("UseDefaultCharset", false),
        Bool<&M::WordBreak>("WordBreak", false),
        Bool<&M::WordWrap>("WordWrap", true),
        Bool<&M::Wysiwyg>("Wysiwyg", true),
        Enum<&M::VAlign>("VAlign", kVAlignInfo, 0),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxMemoView", &TfrxCustomMemoView::StaticClassInfo(), props,
                                &CreateComponent<TfrxMemoView>);
    return info;
}

// Sets csHandlesNestedProperties and clears csDefaultDiff; TfrxMemoView inherits this constructor,
// so every memo gets both.
TfrxCustomMemoView::TfrxCustomMemoView(TfrxComponent* owner) : TfrxStretcheable(owner) {
    IncludeStyle(csHandlesNestedProperties);
    ExcludeStyle(csDefaultDiff);
}

const TfrxFormat& TfrxCustomMemoView::DisplayFormat() const {
    // One default-constructed format is shared by all memos and returned while the collection is
    // empty, so reading never adds an item.
    static const TfrxFormat initial;
    return FFormats.Count() == 0 ? initial : FFormats[0];
}

TfrxFormat& TfrxCustomMemoView::DisplayFormat() {
    // After this, Count is 1 and IsDisplayFormatStored turns true, even if the caller leaves every
    // value at its default.
    if (FFormats.Count() == 0) FFormats.Add();
    return FFormats[0];
}

const TfrxHighlight& TfrxCustomMemoView::Highlight() const {
    // One default highlight is shared by all memos for reads from an empty collection; its font
    // carries the colour set by the TfrxHighlight constructor.
    static const TfrxHighlight initial;
    return FHighlights.Count() == 0 ? initial : FHighlights[0];
}

TfrxHighlight& TfrxCustomMemoView::Highlight() {
    // Adding the item makes Count 1, so the highlight becomes a candidate for writing as soon as
    // its Condition has content.
    if (FHighlights.Count() == 0) FHighlights.Add();
    return FHighlights[0];
}

// Example: a single highlight whose Condition is "  " is not written; with "[x] > 0" it is. With
// two highlights this is false and IsHighlightsStored writes them as elements instead.
bool TfrxCustomMemoView::IsHighlightStored() const {
    // A condition of blanks only highlights nothing.
    return FHighlights.Count() == 1 && HasContent(FHighlights[0].Condition);
}

}  // namespace frx
