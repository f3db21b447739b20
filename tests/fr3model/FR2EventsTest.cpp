/*
 * Checks the process-wide hooks for foreign report files. frxInstallFR2Events accepts one
 * installation at a time, and frxFR2Events hands out a shared snapshot of it or null. Loading
 * offers the report, the bytes and a code page to OnLoad, and destroying a report reaches
 * OnDestroyReport. InstalledFR2Events installs the hooks for one scope and removes them at its
 * end, so each test leaves no hooks behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "fr3model/FR2Events.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "support/InstalledFR2Events.h"

namespace frx {
namespace {

using test::InstalledFR2Events;

TEST(FR2Events, LoadingIsOfferedToTheHookWithTheReportAndTheBytes) {
    // Each test starts with no hooks installed, since every installation below is scoped.
    EXPECT_FALSE(frxFR2Events());
    TfrxReport report;
    const std::vector<std::uint8_t> bytes{23, 1, 2};
    EXPECT_FALSE(frxLoadThroughFR2Events(report, bytes)) << "no hook: the report reads the stream itself";

    struct Seen {
        TfrxReport* Report = nullptr;
        std::vector<std::uint8_t> Bytes;
        int AnsiCodePage = -1;
    } seen;
    // Both return values from OnLoad are tried, and frxLoadThroughFR2Events must pass that value
    // on unchanged.
    for (const bool handled : {false, true}) {
        TfrxFR2Events events;
        events.OnLoad = [&](TfrxReport& sender, std::span<const std::uint8_t> stream, int ansiCodePage) {
            seen = {&sender, {stream.begin(), stream.end()}, ansiCodePage};
            return handled;
        };
        InstalledFR2Events installed(std::move(events));
        EXPECT_EQ(frxLoadThroughFR2Events(report, bytes), handled);
        EXPECT_EQ(seen.Report, &report);
        EXPECT_EQ(seen.Bytes, bytes);
        // Without a code page argument, the hook receives 0.
        EXPECT_EQ(seen.AnsiCodePage, 0) << "none given";
        EXPECT_EQ(frxLoadThroughFR2Events(report, bytes, 1250), handled);
        EXPECT_EQ(seen.AnsiCodePage, 1250);
    }
    EXPECT_FALSE(frxFR2Events());
}

TEST(FR2Events, ASecondInstallationIsRefusedAndKeepsTheFirst) {
    TfrxFR2Events first;
    first.Filter = "*.frf";
    InstalledFR2Events installed(std::move(first));
    // The refused second installation throws std::logic_error and leaves the first hooks in place.
    EXPECT_THROW(frxInstallFR2Events(TfrxFR2Events{}), std::logic_error);
    ASSERT_TRUE(frxFR2Events());
    EXPECT_EQ(frxFR2Events()->Filter, "*.frf");
}

TEST(FR2Events, ASnapshotOutlivesTheRemovalOfTheHooks) {
    auto counter = std::make_shared<int>(0);
    TfrxFR2Events events;
    // The lambda holds the counter through a shared pointer, so the counter stays valid after the
    // hooks are removed.
    events.OnLoad = [counter](TfrxReport&, std::span<const std::uint8_t>, int) { return ++*counter > 0; };
    std::shared_ptr<const TfrxFR2Events> snapshot;
    {
        InstalledFR2Events installed(std::move(events));
        snapshot = frxFR2Events();
    }
    EXPECT_FALSE(frxFR2Events());
    TfrxReport report;
    // The snapshot keeps its own copy of the hooks alive, so OnLoad still runs after they are
    // removed.
    EXPECT_TRUE(snapshot->OnLoad(report, {}, 0));
    EXPECT_EQ(*counter, 1);
}

TEST(FR2Events, TheOpenDialogListsTheForeignPatternOnlyWithALoadingHook) {
    EXPECT_EQ(frxReportFileTypeCaption(), "Report (*.fr3)");
    {
        TfrxFR2Events events;
        events.Filter = "*.frf";
        InstalledFR2Events installed(std::move(events));
        // A filter alone does not widen the caption; only a loading hook does.
        EXPECT_EQ(frxReportFileTypeCaption(), "Report (*.fr3)") << "a filter without a loading hook";
    }
    TfrxFR2Events events;
    events.Filter = "*.frf";
    events.OnLoad = [](TfrxReport&, std::span<const std::uint8_t>, int) { return false; };
    InstalledFR2Events installed(std::move(events));
    EXPECT_EQ(frxReportFilePatterns(), (std::vector<std::string>{"*.fr3", "*.frf"}));
    EXPECT_EQ(frxReportFileTypeCaption(), "Report (*.fr3 *.frf)");
}

TEST(FR2Events, ADestroyedReportTellsTheHooks) {
    std::vector<const TfrxReport*> destroyed;
    TfrxFR2Events events;
    events.OnDestroyReport = [&](const TfrxReport& report) { destroyed.push_back(&report); };
    InstalledFR2Events installed(std::move(events));
    auto report = std::make_unique<TfrxReport>();
    report->Add<TfrxReportPage>();
    const TfrxReport* address = report.get();
    // The report's destructor must call OnDestroyReport exactly once, with the report's own
    // address.
    report.reset();
    EXPECT_EQ(destroyed, (std::vector<const TfrxReport*>{address}));
}

}  // namespace
}  // namespace frx
