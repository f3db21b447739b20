#pragma once
// FR2 text objects (record type 0).
namespace frx {

class TfrxConvertState;

void ReadMemoView(TfrxConvertState& state);

}  // namespace frx
