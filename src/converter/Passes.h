#pragma once
// Passes over the finished report, run by the driver in a fixed order once the
// whole stream is read: objects into bands, fix-ups, data sets, variable
// values, (cross-tab cells, chart series,) data fields, footer sums. Errors
// they raise end the conversion; names that resolve to nothing are no errors.
#include <string>
#include <string_view>

namespace frx {

class TfrxConvertState;

// Readers put every object straight on its page; FR3 wants each view inside
// the band whose vertical extent holds its top, at a band-relative top. A view
// held by several bands ends in the last; one outside all bands stays on the page.
void MoveObjectsIntoBands(TfrxConvertState& state);

// Binds data bands to the FR3 data sets their DataSetName names (a data set of
// the application, or a "DialogForm._" user name), and data-bound cross-tabs
// to the FR3 data set that wraps their application data set; each data set
// bound joins the report's data sets once. Throws when a band names an
// application component that is no FR3 data set.
void BindDataSets(TfrxConvertState& state);

// Every report variable's value, as text, in FR3 field-reference form.
void ConvertVariableValues(TfrxConvertState& state);

// Charts whose label source names a memo on a data band take their values
// from that band: the band becomes the series' data band and the label and
// value sources take the text of the memos they name. Other charts keep the
// FR2 names.
void BindChartSeries(TfrxConvertState& state);

// Views whose DataField is an FR2 expression in brackets get the data set and
// field it names, through a variable of that name when there is one.
void BindDataFields(TfrxConvertState& state);

// Memos of footer bands whose text holds "SUM" get the field reference of the
// aggregate in FR3 angle brackets.
void ConvertFooterSums(TfrxConvertState& state);
// The first "]" and the "[" it closes become ">" and "<", unless that "[" is
// the first character: "[SUM([T."A"])]" gives "[SUM(<T."A">)]", "[Total]"
// stays. Only the first reference changes.
std::string SumBracketsToAngles(std::string_view text);

}  // namespace frx
