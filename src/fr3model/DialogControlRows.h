#pragma once
// Property-table rows over the fields every dialog control has, for the
// tables of the concrete controls (each publishes its own selection).
#include "fr3model/DialogControl.h"
#include "fr3model/PropTable.h"

namespace frx::dialog_rows {

using D = TfrxDialogControl;

inline constexpr PropInfo Color = Int<&D::Color, &D::SetColor>("Color");
inline constexpr PropInfo Caption = Str<&D::Caption>("Caption");
inline constexpr PropInfo TabStop = Bool<&D::TabStop>("TabStop", true);

inline constexpr PropInfo OnChange = Str<&D::OnChange>("OnChange");
inline constexpr PropInfo OnClick = Str<&D::OnClick>("OnClick");
inline constexpr PropInfo OnDblClick = Str<&D::OnDblClick>("OnDblClick");
inline constexpr PropInfo OnEnter = Str<&D::OnEnter>("OnEnter");
inline constexpr PropInfo OnExit = Str<&D::OnExit>("OnExit");
inline constexpr PropInfo OnKeyDown = Str<&D::OnKeyDown>("OnKeyDown");
inline constexpr PropInfo OnKeyPress = Str<&D::OnKeyPress>("OnKeyPress");
inline constexpr PropInfo OnKeyUp = Str<&D::OnKeyUp>("OnKeyUp");
inline constexpr PropInfo OnMouseDown = Str<&D::OnMouseDown>("OnMouseDown");
inline constexpr PropInfo OnMouseMove = Str<&D::OnMouseMove>("OnMouseMove");
inline constexpr PropInfo OnMouseUp = Str<&D::OnMouseUp>("OnMouseUp");

}  // namespace frx::dialog_rows
