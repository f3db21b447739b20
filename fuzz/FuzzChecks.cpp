/*
 * Implements the fuzz checks. CheckFr2Conversion converts strictly and, only when that finds no
 * problem, converts again with salvage on; each written report must parse with pugixml.
 * CheckFr3Reading loads, writes, requires well-formed output, then requires a second load and
 * write to reproduce that output byte for byte. A conversion that throws counts as an accepted
 * outcome, and every problem comes back as text, empty when none.
 */
#include "FuzzChecks.h"

#include <exception>
#include <pugixml.hpp>

#include "converter/Convert.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportLoading.h"
#include "fr3xml/ReportSaving.h"

namespace frx::fuzz {

namespace {

constexpr double kFixedNow = 45000.0;

std::string WellFormed(const std::string& xml, const char* what) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    return parsed ? std::string() : std::string(what) + ": written document not well-formed: " + parsed.description();
}

std::string Convert(std::span<const std::uint8_t> bytes, bool salvage) {
    ConvertOptions options;
    options.AnsiCodePage = 1251;
    options.Clock = [] { return kFixedNow; };
    options.Salvage = salvage;
    // The report gets the same fixed clock as the options, so nothing depends on when the fuzzer
    // runs.
    TfrxReport report(nullptr, options.Clock);
    try {
        ConvertFR2Report(report, bytes, options);
    } catch (const std::exception&) {
        return {};
    }
    return WellFormed(SaveReportToString(report), salvage ? "salvaged FR2" : "FR2");
}

std::string LoadAndSave(std::string_view bytes) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    // The load's result is ignored: whatever was loaded, errors included, is written, with code
    // page 936 given to the loader.
    LoadReportFromBytes(report, bytes, 936);
    return SaveReportToString(report);
}

}  // namespace

std::string CheckFr2Conversion(std::span<const std::uint8_t> bytes) {
    std::string problem = Convert(bytes, false);
    return problem.empty() ? Convert(bytes, true) : problem;
}

std::string CheckFr3Reading(std::string_view bytes) {
    const std::string first = LoadAndSave(bytes);
    if (std::string problem = WellFormed(first, "FR3"); !problem.empty()) return problem;
    // Comparing against the first output requires the second load and write to reproduce it
    // exactly.
    if (LoadAndSave(first) != first) return "FR3: loading and writing the written document again changed it";
    return {};
}

}  // namespace frx::fuzz
