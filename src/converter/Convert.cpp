/*
 * Drives one conversion. It builds the code pages and a stream over the bytes, clears the report
 * and reads every record. It then runs the passes over the finished report in a fixed order and
 * returns the damage a salvaging run noted. Both public overloads share one routine; the vector
 * overload also frees its bytes once reading ends.
 */
#include "converter/Convert.h"

#include "converter/ConvertState.h"
#include "converter/CrossMemos.h"
#include "converter/PassLog.h"
#include "converter/Passes.h"
#include "converter/RecordLoop.h"
#include "fr3model/Report.h"
#include "platform/LocaleCodePages.h"

namespace frx {

ConvertOptions DefaultConvertOptions() {
    // Only the two code pages follow the locale; every other option keeps its declared default.
    const LocaleCodePages pages = CodePagesFromEnvironment();
    ConvertOptions options;
    options.AnsiCodePage = pages.Ansi;
    options.OemCodePage = pages.Oem;
    return options;
}

namespace {

void ReadFR2Report(TfrxConvertState& state) {
    ReadReportRecords(state);
    // A report left without pages either fails the conversion or, when salvaging, is noted as
    // damage.
    if (state.Report.PagesCount() == 0) ReportDamage(state, "no pages: cut short or not an FR2 template");
}

// `handedOver`, when given, holds `data` and is freed once the records are
// read: the passes only ask the stream for its position.
ConvertOutcome Convert(TfrxReport& report, std::span<const std::uint8_t> data, const ConvertOptions& options,
                       std::vector<std::uint8_t>* handedOver) {
    CodePages codePages;
    Fr2Stream stream(data, codePages.Get(options.AnsiCodePage));
    TfrxConvertState state(report, stream, codePages, options);

    if (options.Clock) report.SetClock(options.Clock);
    report.Clear();
    report.ScriptText.Clear();
    ReadFR2Report(state);
    // Swapping with an empty vector releases the capacity, which clear() alone need not do. The
    // stream still spans those bytes, so nothing may read through it after this line.
    if (handedOver) std::vector<std::uint8_t>().swap(*handedOver);
    report.ScriptText.Lines.insert(report.ScriptText.Lines.end(), {"begin", "", "end."});

    // The passes run in this order: each relies on what the earlier ones did.
    PassLogScope passLog(state);
    MoveObjectsIntoBands(state);
    ApplyFixups(state);
    BindDataSets(state);
    ConvertVariableValues(state);
    ConvertCrossMemos(state);
    BindChartSeries(state);
    BindDataFields(state);
    ConvertAggregateArguments(state);
    passLog.Finish();
    return {std::move(state.Damage)};
}

}  // namespace

ConvertOutcome ConvertFR2Report(TfrxReport& report, std::span<const std::uint8_t> data, const ConvertOptions& options) {
    return Convert(report, data, options, nullptr);
}

ConvertOutcome ConvertFR2Report(TfrxReport& report, std::vector<std::uint8_t>&& data, const ConvertOptions& options) {
    // The vector converts to a span over its own bytes; passing its address lets Convert free them
    // once the records are read.
    return Convert(report, data, options, &data);
}

}  // namespace frx
