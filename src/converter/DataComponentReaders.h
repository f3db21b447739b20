#pragma once
// FR2 data-access components of dialog pages (add-in records by class name):
// ADO and IBX databases, tables and queries. Links between them are fix-ups
// by name; every table and query joins the report's data sets.
namespace frx {

class TfrxConvertState;

void ReadADODatabase(TfrxConvertState& state);
void ReadADOTable(TfrxConvertState& state);
void ReadADOQuery(TfrxConvertState& state);
void ReadIBXDatabase(TfrxConvertState& state);
void ReadIBXTable(TfrxConvertState& state);
void ReadIBXQuery(TfrxConvertState& state);

}  // namespace frx
