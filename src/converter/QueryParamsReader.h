#pragma once
// The parameters block of FR2 queries: data type and value expression per parameter.
#include <string>
#include <string_view>

namespace frx {

class TfrxReaderState;
class TfrxCustomQuery;

// Reads a parameters block into the query's parameter items, the i-th entry
// into the i-th item; entries beyond the items the SQL text gave are dropped.
void ReadQueryParams(TfrxReaderState& state, TfrxCustomQuery& query);

// An FR2 parameter expression in FR3 form: lower case (ASCII letters only);
// one whose first ".date" is followed by exactly one more character loses a
// leading "[" and a trailing "]", any other has them turned into "<" and ">".
std::string ParamExpressionFromFR2(std::string_view expression);

}  // namespace frx
