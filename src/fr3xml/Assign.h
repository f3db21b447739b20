#pragma once
// Copying one component into another the way a template copies it: through the
// writer and the reader, so exactly what the source would write is carried.
#include <vector>

#include "fr3xml/AttributeReader.h"

namespace frx {

class TfrxComponent;

// Writes `source` without children and with default values, then clears `target`
// of its children and reads the written element into it. Properties the source
// does not write (empty strings, values whose stored rule fails, the name) leave
// the target's own. References resolve among the target's report. Returns what
// could not be applied, for instance properties the target's class lacks.
std::vector<AttributeProblem> AssignComponent(TfrxComponent& target, const TfrxComponent& source);

}  // namespace frx
