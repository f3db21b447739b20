#pragma once
// What a running report holds besides its template: the engine's counters and
// the prepared script. The report engine and the script engine are platform;
// a host that runs reports sets these as its engine goes, and tests set them
// directly.
#include <map>
#include <string>

#include "platform/ScriptFunctions.h"
#include "platform/ScriptGrammar.h"
#include "platform/Value.h"

namespace frx {

struct TfrxEngine {
    // The column of a multi-column page being filled, from 1.
    int CurColumn = 1;
    // The line counter behind the "Line" system variable, from 1.
    int CurLine = 1;
};

// Names ordered ignoring ASCII case, as script identifiers compare.
struct LessTextAscii {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

struct TfrxScript {
    // Functions registered while the script was prepared.
    ScriptFunctionRegistry Functions;
    // The grammar of the report's script language, taken when it was prepared.
    ScriptGrammar Grammar;
    // The running program's variables.
    std::map<std::string, TValue, LessTextAscii> Variables;
};

}  // namespace frx
