#pragma once
// The field definitions FR2 tables and queries store; FR3 has no use for them.
namespace frx {

class TfrxReaderState;

// Reads and discards a field definitions block in the entry form that the
// record's object version selects.
void SkipFieldDefinitions(TfrxReaderState& state);

}  // namespace frx
