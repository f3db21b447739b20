#pragma once
// Dialog controls that are pressed or ticked: button, check box, radio button.
#include "fr3model/DialogControl.h"

namespace frx {

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TfrxButtonControl : public TfrxDialogControl {
    FRX_CLASS_INFO
public:
    explicit TfrxButtonControl(TfrxComponent* owner);

    bool Cancel = false;
    bool Default = false;
    int ModalResult = 0;  // the platform's dialog results: 1 OK, 2 Cancel, ...
    bool WordWrap = false;
};

class TfrxCheckBoxControl : public TfrxDialogControl {
    FRX_CLASS_INFO
public:
    explicit TfrxCheckBoxControl(TfrxComponent* owner);

    // Another view of State: checked is cbChecked.
    bool Checked() const { return State == TCheckBoxState::cbChecked; }
    void SetChecked(bool value) { State = value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked; }

    TAlignment Alignment = TAlignment::taRightJustify;
    bool AllowGrayed = false;
    TCheckBoxState State = TCheckBoxState::cbUnchecked;
    bool WordWrap = false;
};

class TfrxRadioButtonControl : public TfrxDialogControl {
    FRX_CLASS_INFO
public:
    explicit TfrxRadioButtonControl(TfrxComponent* owner);

    TAlignment Alignment = TAlignment::taRightJustify;
    bool Checked = false;
    bool WordWrap = false;
};

}  // namespace frx
