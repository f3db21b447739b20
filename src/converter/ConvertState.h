#pragma once
// Everything one conversion works on. Each conversion has its own state, so
// several may run at once on different threads.
#include <string>
#include <vector>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "converter/Fr2Stream.h"
#include "converter/ViewRecord.h"
#include "platform/CodePage.h"

namespace frx {

class TfrxComponent;
class TfrxPage;
class TfrxPersistent;
class TfrxReport;
struct PropInfo;

// A reference to a component that may not exist yet, resolved after reading.
struct TfrxFixupItem {
    TfrxPersistent* Obj;
    const PropInfo* Prop;
    std::string Value;  // name of the referenced component
};

class TfrxConvertState {
public:
    TfrxConvertState(TfrxReport& report, Fr2Stream& stream, frx::CodePages& codePages, const ConvertOptions& options)
        : Report(report), Stream(stream), Decoders(codePages), Options(options) {}

    TfrxReport& Report;
    Fr2Stream& Stream;
    frx::CodePages& Decoders;  // decoders for other code pages (font character sets)
    const ConvertOptions& Options;
    int Version = 0;
    TfrxPage* Page = nullptr;
    // Whole pixels, held as double: the margins of a damaged page record can
    // give offsets no int holds.
    double OffsetX = 0;
    double OffsetY = 0;
    std::vector<TfrxFixupItem> Fixups;
    // The common fields of the record being read (its script also for pages).
    TFR2ViewRecord View;
    // The log entry of the record being read; none when nobody listens.
    RecordLogEntry* Entry = nullptr;
};

// Tells the log which FR3 component a record created.
void LogCreated(TfrxConvertState& state, const TfrxComponent& component);
// Tells the log about a mend or a choice made for the record being read.
void LogNote(TfrxConvertState& state, std::string note);
// Tells the log about damaged content of the record being read that the result leaves out.
void LogWarning(TfrxConvertState& state, std::string warning);

// Registers a deferred reference; a property the object's class lacks is skipped.
void AddFixup(TfrxConvertState& state, TfrxComponent& obj, std::string_view propName, std::string value);
// Sets every deferred reference whose target exists, then empties the list.
void ApplyFixups(TfrxConvertState& state);
void ClearFixups(TfrxConvertState& state);

}  // namespace frx
