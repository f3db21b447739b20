#pragma once
// The record loop over an FR2 stream, after the version byte.
namespace frx {

class TfrxConvertState;

// Reads the stream header, then every record up to the end of the stream, an end
// marker or the report information.
void ReadReportRecords(TfrxConvertState& state);

}  // namespace frx
