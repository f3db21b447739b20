/*
 * Builds a report's name scope from the application's components, rooted at the component that
 * holds the report, if there is one.
 */
#include "converter/NameScope.h"

#include "converter/ReaderState.h"

namespace frx {

NameScope ReportNameScope(const TfrxReport& report, const GlobalComponents& globals) {
    return NameScope{globals, globals.ReportOwner(report)};
}

NameScope NameScopeOf(const TfrxReaderState& state) {
    return ReportNameScope(state.Report, GlobalsOf(state.Options));
}

}  // namespace frx
