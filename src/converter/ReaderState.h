#pragma once
// What a record reader may touch while it reads one record: the stream, the
// report, the page and offsets the driver chose for the record, the record's
// common fields and its log entry, and deferred references. Choosing pages,
// the log entries and the list of deferred references belong to the driver.
#include <string>
#include <string_view>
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

class TfrxReaderState {
public:
    TfrxReaderState(TfrxReport& report, Fr2Stream& stream, frx::CodePages& codePages, const ConvertOptions& options)
        : Report(report), Stream(stream), Decoders(codePages), Options(options) {}
    TfrxReaderState(const TfrxReaderState&) = delete;
    TfrxReaderState& operator=(const TfrxReaderState&) = delete;

    TfrxReport& Report;
    Fr2Stream& Stream;
    frx::CodePages& Decoders;  // decoders for other code pages (font character sets)
    const ConvertOptions& Options;
    // The common fields of the record being read (its script also for pages).
    TFR2ViewRecord View;

    // The stream version, as the version byte gave it.
    int Version() const { return Stream.Version(); }
    // The page the record's objects go on.
    TfrxPage* Page() const { return FPage; }
    // Whole pixels, held as double: the margins of a damaged page record can
    // give offsets no int holds.
    double OffsetX() const { return FOffsetX; }
    double OffsetY() const { return FOffsetY; }
    // The log entry of the record being read; none when nobody listens.
    RecordLogEntry* Entry() const { return FEntry; }

protected:
    ~TfrxReaderState() = default;

    TfrxPage* FPage = nullptr;
    double FOffsetX = 0;
    double FOffsetY = 0;
    RecordLogEntry* FEntry = nullptr;
    std::vector<TfrxFixupItem> FFixups;

    friend void AddFixup(TfrxReaderState& state, TfrxComponent& obj, std::string_view propName, std::string value);
};

// Tells the log which FR3 component a record created.
void LogCreated(TfrxReaderState& state, const TfrxComponent& component);
// Tells the log about a mend or a choice made for the record being read.
void LogNote(TfrxReaderState& state, std::string note);
// Tells the log about damaged content of the record being read that the result leaves out.
void LogWarning(TfrxReaderState& state, std::string warning);

// Registers a deferred reference; a property the object's class lacks is skipped.
void AddFixup(TfrxReaderState& state, TfrxComponent& obj, std::string_view propName, std::string value);

}  // namespace frx
