#include "cli/ConversionRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/BackgroundWriter.h"
#include "cli/CommandOptions.h"
#include "cli/ConversionPlan.h"
#include "cli/ProgressLine.h"
#include "cli/RecordLogText.h"
#include "converter/Convert.h"
#include "converter/RecoveredErrors.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportLoading.h"
#include "fr3xml/ReportSaving.h"

namespace frx {

namespace {

namespace fs = std::filesystem;

// How often the progress line is redrawn while a file takes long.
constexpr std::chrono::milliseconds kProgressInterval{250};
constexpr unsigned kLeastFlushingThreads = 4;

struct FileOutcome {
    std::string Problem;  // why the file did not convert; empty when it did
    std::vector<std::string> Warnings;
    bool Damaged = false;  // converted by --salvage from a damaged file
};

// The document written beside its target, missing folders on the way created.
PendingFile WriteBesideTarget(const fs::path& target, TfrxReport& report, std::vector<std::string>& warnings) {
    if (target.has_parent_path()) {
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        if (error)
            throw std::runtime_error("cannot create the folder " + target.parent_path().string() + ": " +
                                     error.message());
    }
    return PendingFile(target, [&](ByteSink& sink) { SaveReportToSink(report, sink, &warnings); });
}

// Converts one file and writes it beside its target, to be put in its place.
FileOutcome ConvertFile(const PlannedConversion& planned, ConvertOptions options,
                        std::optional<PendingFile>& written) {
    RecoveredErrors log;
    options.Log = &log;
    try {
        std::vector<std::uint8_t> data = ReadSourceFile(planned.Source);
        TfrxReport report(nullptr, options.Clock);
        ConvertOutcome converted;
        if (IsFr3Source(planned.Source)) {
            // Read and saved again; what the reader drops is named, never lost silently.
            const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
            if (!LoadReportFromBytes(report, text, options.AnsiCodePage))
                return {report.Errors.empty() ? "cannot read the file" : report.Errors.back(), {}};
            log.Lines.insert(log.Lines.end(), report.Errors.begin(), report.Errors.end());
        } else {
            converted = ConvertFR2Report(report, std::move(data), options);
        }
        std::string problem;
        try {
            written.emplace(WriteBesideTarget(planned.Target, report, log.Lines));
        } catch (const std::exception& e) {
            problem = e.what();
        }
        FileOutcome outcome{std::move(problem), std::move(log.Lines), !converted.Damage.empty()};
        outcome.Warnings.insert(outcome.Warnings.end(), converted.Damage.begin(), converted.Damage.end());
        return outcome;
    } catch (const std::exception& e) {
        return {e.what(), std::move(log.Lines)};
    }
}

// The folder is needed before the first file is written; without it no file can be.
void CreateOutputDir(const fs::path& dir, std::vector<PlannedConversion>& plan) {
    if (std::none_of(plan.begin(), plan.end(), [](const auto& planned) { return planned.Problem.empty(); }))
        return;
    std::error_code error;
    fs::create_directories(dir, error);
    if (!error) return;
    for (PlannedConversion& planned : plan)
        if (planned.Problem.empty())
            planned.Problem = "cannot create the output folder " + dir.string() + ": " + error.message();
}

void PrintOutcome(std::ostream& out, const PlannedConversion& planned, const FileOutcome& outcome) {
    if (!outcome.Problem.empty())
        out << "failed  " << planned.Source.string() << ": " << outcome.Problem << '\n';
    else
        out << (outcome.Damaged ? "damaged " : "ok      ") << planned.Source.string() << " -> "
            << planned.Target.string() << '\n';
    for (const std::string& warning : outcome.Warnings) out << "  warning: " << warning << '\n';
    out.flush();
}

struct Tally {
    std::size_t Failed = 0;
    std::size_t Damaged = 0;
};

// Converts `jobs` files at once and prints each outcome as soon as every file
// before it is printed, so the output keeps the plan's order. Documents are
// flushed to disk and put in place by threads of their own, so converting goes on
// meanwhile.
Tally ConvertAndPrint(const std::vector<PlannedConversion>& plan, const ConvertOptions& options, unsigned jobs,
                      std::ostream& out, ProgressLine& progress) {
    std::vector<FileOutcome> outcomes(plan.size());
    std::vector<bool> finished(plan.size());
    std::mutex mutex;
    std::condition_variable finishedOne;
    const auto finish = [&](std::size_t i, FileOutcome outcome) {
        {
            const std::lock_guard lock(mutex);
            outcomes[i] = std::move(outcome);
            finished[i] = true;
        }
        finishedOne.notify_all();
    };
    {
        // Flushing waits on the disk, not the processor: a few flushes at once
        // keep even one converting thread from waiting on them.
        const unsigned flushers = std::max(jobs, kLeastFlushingThreads);
        BackgroundWriter writer(flushers, 2 * std::size_t{flushers}, [&](std::size_t i, std::string problem) {
            FileOutcome outcome;
            {
                const std::lock_guard lock(mutex);
                outcome = std::move(outcomes[i]);
            }
            outcome.Problem = std::move(problem);
            finish(i, std::move(outcome));
        });
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            for (std::size_t i; (i = next++) < plan.size();) {
                if (!plan[i].Problem.empty()) {
                    finish(i, FileOutcome{plan[i].Problem, {}});
                    continue;
                }
                std::optional<PendingFile> written;
                FileOutcome outcome = ConvertFile(plan[i], options, written);
                if (!outcome.Problem.empty()) {
                    finish(i, std::move(outcome));
                    continue;
                }
                {
                    const std::lock_guard lock(mutex);
                    outcomes[i] = std::move(outcome);
                }
                writer.Commit(i, std::move(*written));
            }
        };
        std::vector<std::jthread> converters;
        for (std::size_t t = 0; t < std::min<std::size_t>(plan.size(), jobs); ++t) converters.emplace_back(work);

        Tally tally;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            {
                std::unique_lock lock(mutex);
                while (!finishedOne.wait_for(lock, kProgressInterval, [&] { return finished[i]; })) {
                    lock.unlock();
                    progress.Show(i, plan.size(), plan[i].Source.string());
                    lock.lock();
                }
            }
            progress.Clear();
            PrintOutcome(out, plan[i], outcomes[i]);
            if (!outcomes[i].Problem.empty())
                ++tally.Failed;
            else if (outcomes[i].Damaged)
                ++tally.Damaged;
            if (i + 1 < plan.size()) progress.Show(i + 1, plan.size(), plan[i + 1].Source.string());
        }
        return tally;
    }
}

unsigned JobCount(const ParsedCommandLine& command) {
    if (command.Jobs) return *command.Jobs;
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int RunConvertCommand(const ParsedCommandLine& command, std::ostream& out, std::ostream& err, bool showProgress) {
    ConvertOptions options = CommandLineConvertOptions(command, err);
    options.Salvage = command.Salvage;
    std::vector<PlannedConversion> plan = PlanConversions(command.Paths, command.OutputDir, command.Recursive);
    if (command.OutputDir) CreateOutputDir(*command.OutputDir, plan);
    ProgressLine progress(err, showProgress);
    const Tally tally = ConvertAndPrint(plan, options, JobCount(command), out, progress);
    out << plan.size() - tally.Failed << " converted, " << tally.Failed << " failed";
    if (tally.Damaged > 0) out << ", " << tally.Damaged << " of them damaged";
    out << '\n';
    if (tally.Failed > 0) return 1;
    return tally.Damaged > 0 ? 3 : 0;
}

}  // namespace frx
