#pragma once
// Where the names in a report's expressions are looked up.
#include "converter/GlobalComponents.h"

namespace frx {

class TfrxReaderState;
class TfrxReport;

struct NameScope {
    const GlobalComponents& Globals;
    // The component that holds the report; none when nobody does.
    TfrxComponent* Root = nullptr;
};

NameScope ReportNameScope(const TfrxReport& report, const GlobalComponents& globals);
// The scope of the report being converted.
NameScope NameScopeOf(const TfrxReaderState& state);

}  // namespace frx
