/*
 * Maps an expression that is wholly an FR2 report-level name to its FR3 expression. The
 * report-information names are tried first, matched by their index in FR2ReportInfoNames, then the
 * engine names. An expression matching neither is returned as it is.
 */
#include "converter/SpecialNames.h"

#include <array>
#include <utility>

#include "converter/Fr2Names.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

// In the order of FR2ReportInfoNames.
constexpr std::array<std::string_view, FR2ReportInfoNames.size()> kReportInfoExpressions = {
    "Report.ReportOptions.Description",  "Report.ReportOptions.Name",          "Report.ReportOptions.Author",
    "Report.ReportOptions.VersionMajor", "Report.ReportOptions.VersionMinor",  "Report.ReportOptions.VersionRelease",
    "Report.ReportOptions.VersionBuild", "Report.ReportOptions.CreateDate",    "Report.ReportOptions.LastChange"};

// The keys are upper case, but the ASCII case-insensitive comparison also turns "CurY" or "cury"
// into Engine.CurY.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEngineNames = {{
    {"CURY", "Engine.CurY"},
    {"FREESPACE", "Engine.FreeSpace"},
    {"FINALPASS", "Engine.FinalPass"},
    {"PAGEHEIGHT", "Engine.PageHeight"},
    {"PAGEWIDTH", "Engine.PageWidth"},
}};

}  // namespace

std::string ConvertSpecialName(std::string_view expression) {
    for (std::size_t i = 0; i < FR2ReportInfoNames.size(); ++i)
        if (SameTextAscii(expression, FR2ReportInfoNames[i])) return std::string(kReportInfoExpressions[i]);
    for (const auto& [fr2, fr3] : kEngineNames)
        if (SameTextAscii(expression, fr2)) return std::string(fr3);
    // Partial matches such as "CURY+1" are returned unconverted.
    return std::string(expression);
}

}  // namespace frx
