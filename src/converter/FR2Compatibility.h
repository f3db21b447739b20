#pragma once
// FR2 support inside every report of the process: the handler object behind
// the model's FR2 hooks, and its installation at start-up.
#include <atomic>
#include <cstdint>
#include <span>

#include "converter/Convert.h"

namespace frx {

class TfrxReport;

class TfrxFR2EventsNew {
public:
    // `options` serve every conversion the loading hook runs; the application
    // they name must outlive the handler object.
    explicit TfrxFR2EventsNew(ConvertOptions options) : FOptions(std::move(options)) {}

    // Converts an FR2 stream into `report`: a stream whose first byte is below
    // 30. An empty stream, or one that starts with a higher byte (an FR3
    // document starts with "<"), is left to the report's own reading: false.
    // Conversion errors reach the caller.
    bool LoadFR2Report(TfrxReport& report, std::span<const std::uint8_t> stream);

    // The report whose script was prepared, or that was converted into, last;
    // none after it is destroyed.
    TfrxReport* CurrentReport() const { return FReport.load(); }
    void ForgetReport(const TfrxReport& report);

private:
    ConvertOptions FOptions;
    std::atomic<TfrxReport*> FReport = nullptr;
};

// Installs the handlers into the model's hooks, with Filter "*.frf". Call once,
// at start-up, before any report is loaded or run; throws std::logic_error when
// FR2 hooks are installed already.
void InitFR2Compatibility(ConvertOptions options = DefaultConvertOptions());
// Removes them again, at the end, after the last report is loaded or run.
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
