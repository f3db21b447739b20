#pragma once
// Dialog controls that show or take text: label, edit box, memo box.
#include <string>
#include <string_view>

#include "fr3model/DialogControl.h"

namespace frx {

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TfrxLabelControl : public TfrxDialogControl {
    FRX_CLASS_INFO
public:
    // 0 x 0: the platform label sizes itself while AutoSize is on.
    explicit TfrxLabelControl(TfrxComponent* owner) : TfrxDialogControl(owner) {}

    TAlignment Alignment = TAlignment::taLeftJustify;
    bool AutoSize = true;
    bool WordWrap = false;
};

class TfrxCustomEditControl : public TfrxDialogControl {
    FRX_CLASS_INFO
public:
    explicit TfrxCustomEditControl(TfrxComponent* owner);

    int MaxLength = 0;  // 0: unlimited
    bool ReadOnly = false;
};

class TfrxEditControl : public TfrxCustomEditControl {
    FRX_CLASS_INFO
public:
    explicit TfrxEditControl(TfrxComponent* owner);

    char16_t PasswordChar = 0;  // 0: none
    std::string Text;
};

class TfrxMemoControl : public TfrxCustomEditControl {
    FRX_CLASS_INFO
public:
    explicit TfrxMemoControl(TfrxComponent* owner);

    // The lines joined with line breaks; setting it splits at any line break.
    std::string Text() const { return Lines.Text(); }
    void SetText(std::string_view text) { Lines.SetText(text); }

    TStringList Lines;
    TScrollStyle ScrollBars = TScrollStyle::ssNone;
    bool WordWrap = true;
};

}  // namespace frx
