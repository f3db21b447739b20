#pragma once
// The record loop over an FR2 stream.
namespace frx {

class TfrxConvertState;

// Reads the version byte and the stream header, then every record up to the end
// of the stream, an end marker or the report information. A version this tool
// does not read fails at once.
void ReadReportRecords(TfrxConvertState& state);

}  // namespace frx
