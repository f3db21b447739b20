#pragma once
// FR2 sub-reports (record type 3).
namespace frx {

class TfrxConvertState;

// Creates the FR3 sub-report and links it to the report page it prints; that
// page gets zero margins and, if it has none, a name. Throws when the page
// index names no page.
void ReadSubReportView(TfrxConvertState& state);

}  // namespace frx
