/*
 * Sends the passes' log notes to one entry the state points at, which Finish records only when it
 * holds notes or warnings.
 */
#include "converter/PassLog.h"

#include "converter/ConvertState.h"

namespace frx {

PassLogScope::PassLogScope(TfrxConvertState& state) : FState(state) {
    if (!state.Options.Log) return;
    FEntry.Offset = state.Stream.Position();
    FEntry.Type = kPassesLogType;
    state.SetEntry(&FEntry);
}

PassLogScope::~PassLogScope() {
    // Clears the pointer only if it still points at this entry, so the state never keeps a
    // dangling one.
    if (FState.Entry() == &FEntry) FState.SetEntry(nullptr);
}

void PassLogScope::Finish() {
    if (FState.Entry() != &FEntry) return;
    FState.SetEntry(nullptr);
    if (!FEntry.Notes.empty() || !FEntry.Warnings.empty()) FState.Options.Log->Record(FEntry);
}

}  // namespace frx
