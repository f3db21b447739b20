#pragma once
// The field lines of FR2 cross-tab objects ("TfrCrossView" add-in records): the
// record's first four text lines name the data set and the row, column and cell fields.
#include <string>
#include <string_view>
#include <vector>

namespace frx {

// The items of a field line: split at every ";", without quoting. An empty
// line gives none, a final ";" adds no empty item, ";;" gives an empty one.
std::vector<std::string> SplitFieldLine(std::string_view line);
// A field item is a field name, optionally followed by "+" and a suffix.
// The part before the first "+", or the whole item.
std::string SplitFieldName(std::string_view item);
// Whether the item holds a "+": a row or column item so asks for a total.
bool HasTotalMark(std::string_view item);
// The lower-cased suffix after the first "+" ("sum" when nothing follows it);
// empty when the item has no "+".
std::string CellFunctionName(std::string_view item);

}  // namespace frx
