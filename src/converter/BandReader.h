#pragma once
// FR2 bands (record type 2).
namespace frx {

class TfrxConvertState;

// Creates the FR3 band of the class the FR2 band type maps to, with its
// options, columns, data source or group condition, child band (as a fix-up)
// and OnBeforePrint handler. Band types without an FR3 class create nothing.
// Throws when a data source that starts with a digit 1 to 9 is no integer
// record count.
void ReadBandView(TfrxConvertState& state);

}  // namespace frx
