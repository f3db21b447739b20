/*
 * Publishes the properties of the label, edit and memo dialog controls and sets their starting
 * sizes and colour. The edit and memo tables share the MaxLength and ReadOnly rows. Both classes
 * derive from the custom edit control, which has no rows or creation function of its own and only
 * sets the window colour in its constructor.
 */
#include "fr3model/TextControls.h"

#include "fr3model/DialogControlRows.h"

namespace frx {

namespace {

// Names follow the order of TScrollStyle's enumerators, so the ssNone default in the memo table is
// index 0.
FRX_ENUM_INFO(kScrollStyleInfo, "ssNone", "ssHorizontal", "ssVertical", "ssBoth");

using CE = TfrxCustomEditControl;
// Shared by the edit and memo tables. MaxLength is given no default here, while ReadOnly defaults
// to false as its field does.
constexpr PropInfo kMaxLengthRow = Int<&CE::MaxLength>("MaxLength");
constexpr PropInfo kReadOnlyRow = Bool<&CE::ReadOnly>("ReadOnly", false);

}  // namespace

namespace r = dialog_rows;

using L = TfrxLabelControl;
const ClassInfo& TfrxLabelControl::StaticClassInfo() {
    // The defaults given here (left-justified, AutoSize on, WordWrap off) match the label's field
    // initializers in the header.
    static const PropInfo props[] = {
        Enum<&L::Alignment>("Alignment", kAlignmentInfo, static_cast<int>(TAlignment::taLeftJustify)),
        Bool<&L::AutoSize>("AutoSize", true),
        r::Caption,
        r::Color,
        Bool<&L::WordWrap>("WordWrap", false),
        r::OnClick,
        r::OnDblClick,
        r::OnMouseDown,
        r::OnMouseMove,
        r::OnMouseUp,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxLabelControl", &TfrxDialogControl::StaticClassInfo(), props,
                                &CreateComponent<TfrxLabelControl>);
    return info;
}

const ClassInfo& TfrxCustomEditControl::StaticClassInfo() {
    static const ClassInfo& info = *new ClassInfo("TfrxCustomEditControl", &TfrxDialogControl::StaticClassInfo(), {});
    return info;
}

TfrxCustomEditControl::TfrxCustomEditControl(TfrxComponent* owner) : TfrxDialogControl(owner) {
    // Every edit and memo control starts with the window colour set here before its own
    // constructor sets the size.
    SetColor(clWindow);
}

using E = TfrxEditControl;
const ClassInfo& TfrxEditControl::StaticClassInfo() {
    static const PropInfo props[] = {
        r::Color,
        kMaxLengthRow,
        Prop<&E::PasswordChar>("PasswordChar", PropKind::Char),
        kReadOnlyRow,
        r::TabStop,
        Str<&E::Text>("Text"),
        r::OnChange,
        r::OnClick,
        r::OnDblClick,
        r::OnEnter,
        r::OnExit,
        r::OnKeyDown,
        r::OnKeyPress,
        r::OnKeyUp,
        r::OnMouseDown,
        r::OnMouseMove,
        r::OnMouseUp,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxEditControl", &TfrxCustomEditControl::StaticClassInfo(), props,
                                &CreateComponent<TfrxEditControl>);
    return info;
}

TfrxEditControl::TfrxEditControl(TfrxComponent* owner) : TfrxCustomEditControl(owner) {
    // This is the starting size of a new edit box; the memo below starts larger, at 185 by 89.
    SetWidth(121);
    SetHeight(21);
}

using M = TfrxMemoControl;
const ClassInfo& TfrxMemoControl::StaticClassInfo() {
    // Lines holds the memo's text, and the header's Text and SetText only join and split these
    // lines. WordWrap defaults to true here, unlike the label's, matching the memo field's
    // initializer.
    static const PropInfo props[] = {
        r::Color,
        Strings<&M::Lines>("Lines"),
        kMaxLengthRow,
        kReadOnlyRow,
        Enum<&M::ScrollBars>("ScrollBars", kScrollStyleInfo, static_cast<int>(TScrollStyle::ssNone)),
        r::TabStop,
        Bool<&M::WordWrap>("WordWrap", true),
        r::OnChange,
        r::OnClick,
        r::OnDblClick,
        r::OnEnter,
        r::OnExit,
        r::OnKeyDown,
        r::OnKeyPress,
        r::OnKeyUp,
        r::OnMouseDown,
        r::OnMouseMove,
        r::OnMouseUp,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxMemoControl", &TfrxCustomEditControl::StaticClassInfo(), props,
                                &CreateComponent<TfrxMemoControl>);
    return info;
}

TfrxMemoControl::TfrxMemoControl(TfrxComponent* owner) : TfrxCustomEditControl(owner) {
    SetWidth(185);
    SetHeight(89);
}

}  // namespace frx
