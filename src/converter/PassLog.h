#pragma once
// The notes of the passes over the finished report go to one log entry of
// their own, after the entries of the records.
#include "converter/ConvertLog.h"

namespace frx {

class TfrxConvertState;

// The Type of the passes' entry; no record-type byte is negative.
inline constexpr int kPassesLogType = -1;

// While it lives, LogNote adds to the passes' entry (when somebody listens).
class PassLogScope {
public:
    explicit PassLogScope(TfrxConvertState& state);
    ~PassLogScope();
    PassLogScope(const PassLogScope&) = delete;
    PassLogScope& operator=(const PassLogScope&) = delete;

    // Hands the entry to the listener when the passes noted anything. Passes
    // that failed record nothing: their error reaches the caller instead.
    void Finish();

private:
    TfrxConvertState& FState;
    RecordLogEntry FEntry;
};

}  // namespace frx
