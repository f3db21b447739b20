#pragma once
// Passes over the finished report, run by the driver in a fixed order once the
// whole stream is read: objects into bands, fix-ups, data sets, variable
// values, (cross-tab cells, chart series,) data fields, aggregate arguments. Errors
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

// Memos, on any band or on the page, get the brackets inside the arguments of
// their aggregates (SUM, AVG, MIN, MAX, COUNT in any letter case) in FR3 form.
// Memos of TfrxFooter bands whose text holds "SUM" first get their first nested
// pair in angle brackets, as footer totals always did.
void ConvertAggregateArguments(TfrxConvertState& state);
// The first bracket pair that lies inside another pair becomes a pair of angles:
// "[SUM([T."A"])]" gives "[SUM(<T."A">)]", "[Total]" stays.
std::string FirstNestedPairToAngles(std::string_view text);
// Inside the argument list of each aggregate of a bracketed expression, a
// bracketed field or variable gets angle brackets and a bracketed sub-expression
// parentheses: "[SUM([<A>*(1-[B]/2)])]" gives "[SUM((<A>*(1-<B>/2)))]". Other
// brackets stay, as do unbalanced ones.
std::string AggregateArgumentsToFR3(std::string_view text);

}  // namespace frx
