#pragma once
// FR2 lines (record type 4).
namespace frx {

class TfrxConvertState;

// Creates the FR3 line; its frame settings give the line's colour, width and style.
void ReadLineView(TfrxConvertState& state);

}  // namespace frx
