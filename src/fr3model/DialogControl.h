#pragma once
// Base of the controls of a dialog page. Each control stands for a platform
// window control; this model has none, so the values such a control would hold
// live in the component itself and read back as the platform control's would.
#include <cstdint>
#include <optional>
#include <string>

#include "fr3model/ReportComponent.h"

namespace frx {

inline constexpr std::int32_t clWindow = static_cast<std::int32_t>(0xFF000005);

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
extern const EnumInfo kAlignmentInfo;

class TfrxDialogControl : public TfrxReportComponent {
    FRX_CLASS_INFO
public:
    explicit TfrxDialogControl(TfrxComponent* owner) : TfrxReportComponent(owner) {}

    // The class name without "Tfrx" and "Control": Edit, DBLookupComboBox, ...
    std::string BaseName() const override;

    // Until set, both follow the window the control is placed on: its dialog
    // page's, its parent control's, or else the shared hidden window's.
    std::int32_t Color() const;
    void SetColor(std::int32_t value) { FColor = value; }
    bool ShowHint() const;
    void SetShowHint(bool value) { FShowHint = value; }

    bool Enabled = true;
    std::string Hint;
    // Published only by the classes whose control has them.
    std::string Caption;
    bool TabStop = true;

    // Names of script procedures; each class publishes the events its control raises.
    std::string OnChange;
    std::string OnClick;
    std::string OnDblClick;
    std::string OnEnter;
    std::string OnExit;
    std::string OnKeyDown;
    std::string OnKeyPress;
    std::string OnKeyUp;
    std::string OnMouseDown;
    std::string OnMouseMove;
    std::string OnMouseUp;

private:
    std::optional<std::int32_t> FColor;
    std::optional<bool> FShowHint;
};

}  // namespace frx
