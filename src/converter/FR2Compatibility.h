#pragma once
// FR2 support inside every report of the process: the handler object behind
// the model's FR2 hooks, and its installation at start-up.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "converter/Convert.h"
#include "platform/Value.h"

namespace frx {

class TField;
class TfrxReport;

// Handlers keep the current report: the one whose script was prepared, or
// that was converted into, last. They answer for that report, so one report
// is run at a time; loading (converting) may go on on any thread.
class TfrxFR2EventsNew : public std::enable_shared_from_this<TfrxFR2EventsNew> {
public:
    // `options` serve every conversion the loading hook runs and name the
    // application whose components FR2 names refer to; that application must
    // outlive the handler object.
    explicit TfrxFR2EventsNew(ConvertOptions options) : FOptions(std::move(options)) {}

    // Converts an FR2 stream into `report`: a stream whose first byte is below
    // 30. An empty stream, or one that starts with a higher byte (an FR3
    // document starts with "<"), is left to the report's own reading: false.
    // `ansiCodePage`, when not 0, replaces the options' code pages for this
    // stream. Conversion errors reach the caller; the records the conversion
    // recovered from, and what it left out, are added to the report's Errors.
    bool LoadFR2Report(TfrxReport& report, std::span<const std::uint8_t> stream, int ansiCodePage = 0);

    // FR2 names the report's own look-up does not know: "COLUMN#" (any case),
    // "DialogForm." followed by a field reference of the report's data sets
    // (that prefix in exactly this case), and fields of the application's data
    // set components ("Table1.Amount"). Leaves the value empty otherwise.
    void GetFR2Value(std::string_view name, TValue& value);
    // Makes `sender` the current report and registers, for each of its
    // variables named by a plain identifier, a script function of that name
    // carried out by GetFR2Variable. Needs the handler to be owned by a
    // std::shared_ptr, as installation does.
    void PrepareFR2Script(TfrxReport& sender);
    // The value of the current report's variable `name`: a text of several
    // lines as it is, another text evaluated as an expression, anything else
    // as it is; empty when there is no such variable.
    TValue GetFR2Variable(std::string_view name);
    // Evaluates element 0 of `params` between backquotes inside the current
    // report's running script program.
    TValue GetFR2ScriptValue(std::vector<TValue>& params);

    // The report whose script was prepared, or that was converted into, last;
    // none after it is destroyed.
    TfrxReport* CurrentReport() const { return FReport.load(); }
    void ForgetReport(const TfrxReport& report);

private:
    ConvertOptions FOptions;
    std::atomic<TfrxReport*> FReport = nullptr;
};

// A field's value as FR2 gives it: the data set opened first; the display
// text when the field has a text handler or is a large integer; a null
// becomes empty text (string fields), false (Boolean fields) or 0.
TValue GetFieldValue(const TField& field);

// Installs the handlers into the model's hooks, with Filter "*.frf", and
// switches the PascalScript grammar to its FR2 variant. Call once, at start-up,
// before any report is loaded or run; throws std::logic_error when FR2 hooks
// are installed already.
void InitFR2Compatibility(ConvertOptions options = DefaultConvertOptions());
// Removes them again and restores the grammar, at the end, after the last
// report is loaded or run.
void DoneFR2Compatibility();

// Init on construction, Done on destruction: for a program's main and for tests,
// so that an installation never outlives its scope.
class FR2CompatibilityScope {
public:
    explicit FR2CompatibilityScope(ConvertOptions options = DefaultConvertOptions()) {
        InitFR2Compatibility(std::move(options));
    }
    ~FR2CompatibilityScope() { DoneFR2Compatibility(); }
    FR2CompatibilityScope(const FR2CompatibilityScope&) = delete;
    FR2CompatibilityScope& operator=(const FR2CompatibilityScope&) = delete;
};

}  // namespace frx
