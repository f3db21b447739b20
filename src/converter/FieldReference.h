#pragma once
// FR2 references to data set fields and dialog controls in FR3 form.
#include <string>
#include <string_view>

#include "converter/NameScope.h"

namespace frx {

class TfrxDBDataset;

// The first of the application's enabled, user-named FR3 data sets that wraps
// `dataSet`, or none.
TfrxDBDataset* FindDBDatasetFor(const GlobalComponents& globals, const TfrxComponent* dataSet);

// Drops a "DialogForm." prefix (any letter case), and turns a reference to a
// field of an application data set that an FR3 data set wraps into
// `UserName."Field"`. Anything else is returned as written.
std::string ConvertFieldReference(const NameScope& scope, std::string_view name);

}  // namespace frx
