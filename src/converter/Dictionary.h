#pragma once
// The FR2 dictionary record (type 254): variables and their categories.
namespace frx {

class TfrxConvertState;

// Replaces the report's variables with the dictionary's, in either layout.
void ReadDictionary(TfrxConvertState& state);

}  // namespace frx
