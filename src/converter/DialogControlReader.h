#pragma once
// FR2 dialog controls (class-named add-in records on a dialog page) as FR3
// dialog controls. Every record begins with the common control part: the
// common view record, colour, enabled flag and font block.
namespace frx {

class TfrxConvertState;
class TfrxDialogControl;

// Reads the common control part into a new control: name and position, colour,
// enabled state, font, and the FR2 script as its OnClick procedure.
void ReadDialogControl(TfrxConvertState& state, TfrxDialogControl& control);

void ReadLabelControl(TfrxConvertState& state);
void ReadEditControl(TfrxConvertState& state);
void ReadMemoControl(TfrxConvertState& state);
void ReadButtonControl(TfrxConvertState& state);
void ReadCheckBoxControl(TfrxConvertState& state);
void ReadRadioButtonControl(TfrxConvertState& state);
void ReadListBoxControl(TfrxConvertState& state);
void ReadComboBoxControl(TfrxConvertState& state);
void ReadDateEditControl(TfrxConvertState& state);
void ReadDBLookupControl(TfrxConvertState& state);

}  // namespace frx
