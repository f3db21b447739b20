#pragma once
// Everything one conversion works on: the readers' view of it and what only the
// driver and the passes over the finished report touch. Each conversion has its
// own state, so several may run at once on different threads.
#include <string>
#include <vector>

#include "converter/ReaderState.h"

namespace frx {

class TfrxConvertState : public TfrxReaderState {
public:
    using TfrxReaderState::TfrxReaderState;

    // The page the next record's objects go on, with the offset of its coordinates.
    void SetPage(TfrxPage* page, double offsetX = 0, double offsetY = 0) {
        FPage = page;
        FOffsetX = offsetX;
        FOffsetY = offsetY;
    }
    void SetEntry(RecordLogEntry* entry) { FEntry = entry; }
    std::vector<TfrxFixupItem>& Fixups() { return FFixups; }

    // What a salvaging conversion passed over.
    std::vector<std::string> Damage;
};

// Fails the conversion with `what`, or notes it when salvaging.
void ReportDamage(TfrxConvertState& state, std::string what);

// Sets every deferred reference whose target exists, then empties the list.
void ApplyFixups(TfrxConvertState& state);
void ClearFixups(TfrxConvertState& state);

}  // namespace frx
