#pragma once
// What every loaded report gets: a data page holding its data components.
namespace frx {

class TfrxReport;

// Creates the data page when the report has none among its pages (named "Data",
// or a generated name when an object is called so) as the first page, then
// moves every data component (TfrxDialogComponent), in document order, onto it
// at Top 20 and Left 60, 124, 188 and on.
void frxEnsureDataPage(TfrxReport& report);

}  // namespace frx
