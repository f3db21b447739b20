#pragma once
// Records that describe the report as a whole.
namespace frx {

class TfrxConvertState;

// The stream header after the version byte: print-to-default and double-pass
// flags and the printer name.
void ReadStreamHeader(TfrxConvertState& state);

}  // namespace frx
