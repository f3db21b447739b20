/*
 * Publishes the view base's properties and implements the parts of TfrxView that rest on its
 * lazily made side block. Readers go through NoText and the const Hyperlink, which return static
 * empty values while the block is absent. Writers go through Extras, which makes the block on
 * first use. SetURL turns one marked text into a hyperlink kind and value.
 */
#include "fr3model/View.h"

#include "fr3model/PropTable.h"
#include "platform/TextUtil.h"

namespace frx {

// Each list follows the declaration order of its enumeration.
FRX_ENUM_INFO(kAlignInfo, "baNone", "baLeft", "baRight", "baCenter", "baWidth", "baBottom", "baClient");
FRX_ENUM_INFO(kShiftModeInfo, "smDontShift", "smAlways", "smWhenOverlapped");
FRX_ENUM_INFO(kRestrictionInfo, "rfDontModify", "rfDontSize", "rfDontMove", "rfDontDelete", "rfDontEdit");
FRX_ENUM_INFO(kVisibilityInfo, "vsPreview", "vsExport", "vsPrint");
FRX_ENUM_INFO(kStretchModeInfo, "smDontStretch", "smActualHeight", "smMaxHeight");

using C = TfrxComponent;
using V = TfrxView;
const ClassInfo& TfrxView::StaticClassInfo() {
    // Printable is never stored, because it is only the vsPrint bit of Visibility, which is
    // stored. ShiftMode's default 1 is smAlways, matching its field. The two casts on the
    // Hyperlink row pick its const and non-const overloads, which &V::Hyperlink alone cannot name.
    static const PropInfo props[] = {
        Enum<&V::Align>("Align", kAlignInfo, 0),
        Bool<&V::Printable, &V::SetPrintable>("Printable", true, kStoredNever),
        Enum<&V::ShiftMode>("ShiftMode", kShiftModeInfo, 1),
        Float<&C::Left, &C::SetLeft>("Left"),
        Float<&C::Top, &C::SetTop>("Top"),
        Float<&C::Width, &C::SetWidth>("Width"),
        Float<&C::Height, &C::SetHeight>("Height"),
        Int<&C::GroupIndex, &C::SetGroupIndex>("GroupIndex", 0),
        Set<&C::Restrictions, &C::SetRestrictions>("Restrictions", kRestrictionInfo, 0),
        Bool<&C::Visible, &C::SetVisible>("Visible", true),
        Str<&V::OnAfterData, &V::SetOnAfterData>("OnAfterData"),
        Str<&V::OnAfterPrint, &V::SetOnAfterPrint>("OnAfterPrint"),
        Str<&V::OnBeforePrint, &V::SetOnBeforePrint>("OnBeforePrint"),
        Str<&V::OnMouseEnter, &V::SetOnMouseEnter>("OnMouseEnter"),
        Str<&V::OnMouseLeave, &V::SetOnMouseLeave>("OnMouseLeave"),
        Str<&V::OnMouseDown, &V::SetOnMouseDown>("OnMouseDown"),
        Str<&V::OnMouseMove, &V::SetOnMouseMove>("OnMouseMove"),
        Str<&V::OnMouseUp, &V::SetOnMouseUp>("OnMouseUp"),
        Str<&V::OnPreviewClick, &V::SetOnPreviewClick>("OnPreviewClick"),
        Str<&V::OnPreviewDblClick, &V::SetOnPreviewDblClick>("OnPreviewDblClick"),
        NestedMadeOnEdit<static_cast<const TfrxHyperlink& (V::*)() const>(&V::Hyperlink),
                         static_cast<TfrxHyperlink& (V::*)()>(&V::Hyperlink), &V::SetHyperlink>("Hyperlink"),
        Str<&V::Hint, &V::SetHint>("Hint"),
        Bool<&V::ShowHint>("ShowHint", false),
        Set<&V::Visibility>("Visibility", kVisibilityInfo, vsPreview | vsExport | vsPrint),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxView", &TfrxReportComponent::StaticClassInfo(), props);
    return info;
}

// The values of a view without side block. Never destroyed: a report that
// outlives them at exit still reads them while it is destroyed.
const std::string& TfrxView::NoText() {
    static const std::string& none = *new std::string;
    return none;
}

const TfrxHyperlink& TfrxView::Hyperlink() const {
    // Reading the hyperlink of a view without a side block returns this shared empty one instead
    // of making a block.
    static const TfrxHyperlink& none = *new TfrxHyperlink;
    return FExtras ? FExtras->Hyperlink : none;
}

TfrxViewExtras& TfrxView::Extras() {
    if (!FExtras) FExtras = std::make_unique<TfrxViewExtras>();
    return *FExtras;
}

TBrushStyle TfrxView::BrushStyle() const {
    if (const TfrxBrushFill* brush = FFill.Brush()) return brush->Style;
    return TBrushStyle::bsClear;
}

void TfrxView::SetBrushStyle(TBrushStyle v) {
    if (TfrxBrushFill* brush = FFill.Brush()) brush->Style = v;
}

void TfrxView::SetURL(std::string v) {
    // An empty text leaves any existing hyperlink unchanged.
    if (v.empty()) return;
    // At most 255 characters after the marker, counted in UTF-16 units as the
    // format counts them; cutting bytes could split a character.
    auto rest = [&v] { return Utf16Prefix(std::string_view(v).substr(1), 255); };
    // Example: "@12" gives hkPageNumber with value "12", and "#top" gives hkAnchor with value
    // "top". Any other text is kept whole as hkURL, without the 255-unit cut. Each branch uses the
    // non-const Hyperlink, so each one makes the side block.
    if (v[0] == '@') {
        Hyperlink().Kind = TfrxHyperlinkKind::hkPageNumber;
        Hyperlink().Value = rest();
    } else if (v[0] == '#') {
        Hyperlink().Kind = TfrxHyperlinkKind::hkAnchor;
        Hyperlink().Value = rest();
    } else {
        Hyperlink().Kind = TfrxHyperlinkKind::hkURL;
        Hyperlink().Value = std::move(v);
    }
}

const ClassInfo& TfrxStretcheable::StaticClassInfo() {
    // StretchMode defaults to 0, which is smDontStretch, as its field does.
    static const PropInfo props[] = {
        Enum<&TfrxStretcheable::StretchMode>("StretchMode", kStretchModeInfo, 0),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxStretcheable", &TfrxView::StaticClassInfo(), props);
    return info;
}

}  // namespace frx
