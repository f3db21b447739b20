/*
 * Holds the process's single set of FR2 hooks in a process-wide slot and gives the model narrow
 * entry points onto it. Each entry point first takes a shared snapshot through frxFR2Events, then
 * tests each handler before calling it. A missing or removed hook therefore just means no FR2
 * behaviour.
 */
#include "fr3model/FR2Events.h"

#include <stdexcept>

#include "platform/ProcessWide.h"

namespace frx {

namespace {

// Never destroyed: reports destroyed during the process's own shutdown still
// consult it.
ProcessWide<TfrxFR2Events>& Installed() {
    static auto* slot = new ProcessWide<TfrxFR2Events>();
    return *slot;
}

}  // namespace

void frxInstallFR2Events(TfrxFR2Events events) {
    // SetIfEmpty refuses when hooks are already stored, and that refusal is turned into the
    // exception.
    if (!Installed().SetIfEmpty(std::make_shared<const TfrxFR2Events>(std::move(events))))
        throw std::logic_error("FR2 hooks are installed already");
}

void frxRemoveFR2Events() { Installed().Exchange(nullptr); }

std::shared_ptr<const TfrxFR2Events> frxFR2Events() { return Installed().Get(); }

bool frxLoadThroughFR2Events(TfrxReport& report, std::span<const std::uint8_t> stream, int ansiCodePage) {
    const auto events = frxFR2Events();
    // False when no hooks or no OnLoad are installed; otherwise the hook's own answer.
    return events && events->OnLoad && events->OnLoad(report, stream, ansiCodePage);
}

void frxReportDestroyed(const TfrxReport& report) {
    const auto events = frxFR2Events();
    if (events && events->OnDestroyReport) events->OnDestroyReport(report);
}

std::vector<std::string> frxReportFilePatterns() {
    std::vector<std::string> patterns{"*.fr3"};
    const auto events = frxFR2Events();
    // Filter is offered only when OnLoad exists, because only that hook can load such files; an
    // empty Filter adds nothing.
    if (events && events->OnLoad && !events->Filter.empty()) patterns.push_back(events->Filter);
    return patterns;
}

std::string frxReportFileTypeCaption() {
    std::string caption = "Report (";
    const auto patterns = frxReportFilePatterns();
    // A blank goes before every pattern but the first: {"*.fr3", "*.frf"} gives "Report (*.fr3
    // *.frf)".
    for (std::size_t i = 0; i < patterns.size(); ++i) caption.append(i ? " " : "").append(patterns[i]);
    return caption + ")";
}

}  // namespace frx
