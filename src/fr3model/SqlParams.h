#pragma once
// The parameter markers of an SQL text: a colon followed by a name. A name is a
// run of letters (any non-ASCII character counts as one), digits, "_" and "$";
// a quote right after the colon starts a quoted name (:"first name"), which
// runs to the matching quote. A colon inside a quoted literal ('...', "..." or
// `...`, a doubled quote staying inside) or inside a comment (-- to the end of
// the line, /* ... */) is text; a doubled colon ("::", a type cast) is no
// marker, and neither is a colon without a name.
#include <string>
#include <string_view>
#include <vector>

namespace frx {

// The parameter names in order of appearance, repeated names included.
std::vector<std::string> frxSQLParamNames(std::string_view sql);

}  // namespace frx
