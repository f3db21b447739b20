/*
 * Gives the button, check box and radio button dialog controls their metadata and starting sizes.
 * Each table lists the control's own fields alongside shared dialog rows such as Caption, TabStop
 * and the event names. Each constructor sets width and height once the TfrxDialogControl base is
 * built.
 */
#include "fr3model/ButtonControls.h"

#include "fr3model/DialogControlRows.h"

namespace frx {

namespace {
// Names for the State row, in the order of TCheckBoxState.
FRX_ENUM_INFO(kCheckBoxStateInfo, "cbUnchecked", "cbChecked", "cbGrayed");
// The Alignment rows' declared default, kept as an int, the form the Enum row defaults take here.
// It matches the fields' taRightJustify start value.
constexpr int kRightJustify = static_cast<int>(TAlignment::taRightJustify);
}  // namespace

namespace r = dialog_rows;

using B = TfrxButtonControl;
const ClassInfo& TfrxButtonControl::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&B::Cancel>("Cancel", false),
        r::Caption,
        Bool<&B::Default>("Default", false),
        Int<&B::ModalResult>("ModalResult", 0),
        Bool<&B::WordWrap>("WordWrap", false),
        r::TabStop,
        r::OnClick,
        r::OnEnter,
        r::OnExit,
        r::OnKeyDown,
        r::OnKeyPress,
        r::OnKeyUp,
        r::OnMouseDown,
        r::OnMouseMove,
        r::OnMouseUp,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxButtonControl", &TfrxDialogControl::StaticClassInfo(), props,
                                &CreateComponent<TfrxButtonControl>);
    return info;
}

TfrxButtonControl::TfrxButtonControl(TfrxComponent* owner) : TfrxDialogControl(owner) {
    // A new button is 75 wide and 25 high, set through the setters inherited from the component.
    SetWidth(75);
    SetHeight(25);
}

using CB = TfrxCheckBoxControl;
const ClassInfo& TfrxCheckBoxControl::StaticClassInfo() {
    // Checked and State both reach the State field. Writing Checked true gives cbChecked and false
    // gives cbUnchecked, while reading Checked returns false for cbGrayed as well as for
    // cbUnchecked.
    static const PropInfo props[] = {
        Enum<&CB::Alignment>("Alignment", kAlignmentInfo, kRightJustify),
        r::Caption,
        Bool<&CB::Checked, &CB::SetChecked>("Checked", false),
        Bool<&CB::AllowGrayed>("AllowGrayed", false),
        Enum<&CB::State>("State", kCheckBoxStateInfo, static_cast<int>(TCheckBoxState::cbUnchecked)),
        r::TabStop,
        Bool<&CB::WordWrap>("WordWrap", false),
        r::Color,
        r::OnClick,
        r::OnEnter,
        r::OnExit,
        r::OnKeyDown,
        r::OnKeyPress,
        r::OnKeyUp,
        r::OnMouseDown,
        r::OnMouseMove,
        r::OnMouseUp,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxCheckBoxControl", &TfrxDialogControl::StaticClassInfo(), props,
                                &CreateComponent<TfrxCheckBoxControl>);
    return info;
}

TfrxCheckBoxControl::TfrxCheckBoxControl(TfrxComponent* owner) : TfrxDialogControl(owner) {
    SetWidth(97);
    SetHeight(17);
}

using RB = TfrxRadioButtonControl;
const ClassInfo& TfrxRadioButtonControl::StaticClassInfo() {
    // Unlike the button and check box tables, this one also names OnDblClick, and its Checked row
    // is a plain field with no accessor over a state.
    static const PropInfo props[] = {
        Enum<&RB::Alignment>("Alignment", kAlignmentInfo, kRightJustify),
        r::Caption,
        Bool<&RB::Checked>("Checked", false),
        r::TabStop,
        Bool<&RB::WordWrap>("WordWrap", false),
        r::Color,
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
    static const ClassInfo& info = *new ClassInfo("TfrxRadioButtonControl", &TfrxDialogControl::StaticClassInfo(),
                                                  props, &CreateComponent<TfrxRadioButtonControl>);
    return info;
}

TfrxRadioButtonControl::TfrxRadioButtonControl(TfrxComponent* owner) : TfrxDialogControl(owner) {
    SetWidth(113);
    SetHeight(17);
}

}  // namespace frx
