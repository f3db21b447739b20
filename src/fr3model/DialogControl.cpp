/*
 * Describes the published properties shared by dialog controls, and resolves the colour and hint
 * flag a control inherits. An unset Color or ShowHint is looked up through the parent chain. A
 * dialog page answers directly, while a parent control answers with its own resolved value. The
 * lookup recurses until it reaches a stored value, a page, or a parent that is neither.
 */
#include "fr3model/DialogControl.h"

#include "fr3model/Page.h"
#include "fr3model/PropTable.h"

namespace frx {

FRX_ENUM_INFO(kAlignmentInfo, "taLeftJustify", "taRightJustify", "taCenter");

namespace {
// The shared hidden window has a form's colour when nobody changed it.
constexpr std::int32_t kHiddenWindowColor = clBtnFace;
}  // namespace

using C = TfrxComponent;
const ClassInfo& TfrxDialogControl::StaticClassInfo() {
    // Enabled and Hint are bound to the public fields themselves rather than to a getter and
    // setter; Font is written only when IsFontStored says so.
    static const PropInfo props[] = {
        Float<&C::Left, &C::SetLeft>("Left"),
        Float<&C::Top, &C::SetTop>("Top"),
        Float<&C::Width, &C::SetWidth>("Width"),
        Float<&C::Height, &C::SetHeight>("Height"),
        Nested<static_cast<const TFont& (C::*)() const>(&C::Font), &C::SetFont>(
            "Font", StoredIf<&C::IsFontStored>()),
        Int<&C::GroupIndex, &C::SetGroupIndex>("GroupIndex", 0),
        Bool<&C::ParentFont, &C::SetParentFont>("ParentFont", true),
        Bool<&TfrxDialogControl::Enabled>("Enabled", true),
        Str<&TfrxDialogControl::Hint>("Hint"),
        Bool<&TfrxDialogControl::ShowHint, &TfrxDialogControl::SetShowHint>("ShowHint"),
        Bool<&C::Visible, &C::SetVisible>("Visible", true),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxDialogControl", &TfrxReportComponent::StaticClassInfo(), props);
    return info;
}

std::string TfrxDialogControl::BaseName() const {
    std::string name(ClassName());
    if (name.starts_with("Tfrx")) name.erase(0, 4);
    // Only the first "Control" is removed, wherever it stands: TfrxDBLookupComboBoxControl becomes
    // DBLookupComboBoxControl, then DBLookupComboBox.
    if (auto p = name.find("Control"); p != std::string::npos) name.erase(p, 7);
    return name;
}

std::int32_t TfrxDialogControl::Color() const {
    if (FColor) return *FColor;
    if (const auto* page = frxCast<TfrxDialogPage>(Parent())) return page->Color;
    // A parent control resolves its own colour, possibly further up; a parent that is neither page
    // nor control gives the hidden window's colour.
    if (const auto* control = frxCast<TfrxDialogControl>(Parent())) return control->Color();
    return kHiddenWindowColor;
}

bool TfrxDialogControl::ShowHint() const {
    if (FShowHint) return *FShowHint;
    // A dialog page's window shows hints; the shared hidden window does not.
    if (frxCast<TfrxDialogPage>(Parent())) return true;
    if (const auto* control = frxCast<TfrxDialogControl>(Parent())) return control->ShowHint();
    // No dialog page or control above it means the shared hidden window applies, and it shows no
    // hints.
    return false;
}

}  // namespace frx
