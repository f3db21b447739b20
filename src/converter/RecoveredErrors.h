#pragma once
// What a conversion recovered from or left out, as lines a user can act on:
// each names its record, so that the damage can be found in the stream.
#include <string>
#include <vector>

#include "converter/ConvertLog.h"

namespace frx {

// "memo", "add-in", "page", …; "type 7" for a type without a name.
std::string RecordTypeName(int type);
// "record 7 at offset 1234 (add-in, TfrShapeView, object "Shape1")".
std::string RecordHeadline(const RecordLogEntry& entry);
// The error the record loop recovered from and the damaged content left out of
// the result, one line each, headed by the record; none for a sound record.
std::vector<std::string> RecoveredErrorLines(const RecordLogEntry& entry);

// Keeps those lines of every record, and hands each entry on to `next`, if any.
class RecoveredErrors : public ConvertLog {
public:
    explicit RecoveredErrors(ConvertLog* next = nullptr) : FNext(next) {}
    void Record(const RecordLogEntry& entry) override;
    bool KeepsNotes() const override { return FNext && FNext->KeepsNotes(); }
    std::vector<std::string> Lines;

private:
    ConvertLog* FNext;
};

}  // namespace frx
