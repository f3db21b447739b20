#pragma once
// The common control part every FR2 dialog control record (a class-named add-in
// record on a dialog page) begins with: the common view record, colour,
// enabled flag and font block.
namespace frx {

class TfrxReaderState;
class TfrxDialogControl;

// Reads the common control part into a new control: name and position, colour,
// enabled state, font, and the FR2 script as its OnClick procedure.
void ReadDialogControl(TfrxReaderState& state, TfrxDialogControl& control);

}  // namespace frx
