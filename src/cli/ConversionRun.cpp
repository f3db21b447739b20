#include "cli/ConversionRun.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/CommandOptions.h"
#include "cli/ConversionPlan.h"
#include "cli/RecordLogText.h"
#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"

namespace frx {

namespace {

namespace fs = std::filesystem;

// Enough to overlap reading and writing with converting, without flooding a small machine.
constexpr unsigned kMaxThreads = 8;

// Keeps the records the conversion recovered from and the damaged content it
// left out, to show them as warnings.
class RecoveredErrors : public ConvertLog {
public:
    void Record(const RecordLogEntry& entry) override {
        if (entry.Result == RecordLogEntry::Outcome::Error)
            Warnings.push_back(RecordHeadline(entry) + ": " + entry.Error);
        for (const std::string& warning : entry.Warnings) Warnings.push_back(RecordHeadline(entry) + ": " + warning);
    }
    std::vector<std::string> Warnings;
};

struct FileOutcome {
    std::string Problem;  // why the file did not convert; empty when it did
    std::vector<std::string> Warnings;
};

FileOutcome ConvertFile(const PlannedConversion& planned, ConvertOptions options) {
    RecoveredErrors log;
    options.Log = &log;
    try {
        const std::vector<std::uint8_t> data = ReadSourceFile(planned.Source);
        TfrxReport report(nullptr, options.Clock);
        ConvertFR2Report(report, data, options);
        SaveReportToFile(report, planned.Target);
        return {{}, std::move(log.Warnings)};
    } catch (const std::exception& e) {
        return {e.what(), std::move(log.Warnings)};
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
    if (outcome.Problem.empty())
        out << "ok      " << planned.Source.string() << " -> " << planned.Target.string() << '\n';
    else
        out << "failed  " << planned.Source.string() << ": " << outcome.Problem << '\n';
    for (const std::string& warning : outcome.Warnings) out << "  warning: " << warning << '\n';
    out.flush();
}

// Converts on a few threads and prints each outcome as soon as every file
// before it is printed, so the output keeps the plan's order.
std::size_t ConvertAndPrint(const std::vector<PlannedConversion>& plan, const ConvertOptions& options,
                            std::ostream& out) {
    std::vector<FileOutcome> outcomes(plan.size());
    std::vector<bool> finished(plan.size());
    std::mutex mutex;
    std::condition_variable finishedOne;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < plan.size();) {
            FileOutcome outcome =
                plan[i].Problem.empty() ? ConvertFile(plan[i], options) : FileOutcome{plan[i].Problem, {}};
            {
                const std::lock_guard lock(mutex);
                outcomes[i] = std::move(outcome);
                finished[i] = true;
            }
            finishedOne.notify_all();
        }
    };
    const std::size_t threadCount =
        std::min<std::size_t>(plan.size(), std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < threadCount; ++t) threads.emplace_back(work);

    std::size_t failed = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        {
            std::unique_lock lock(mutex);
            finishedOne.wait(lock, [&] { return finished[i]; });
        }
        PrintOutcome(out, plan[i], outcomes[i]);
        if (!outcomes[i].Problem.empty()) ++failed;
    }
    return failed;
}

}  // namespace

int RunConvertCommand(const ParsedCommandLine& command, std::ostream& out, std::ostream& err) {
    const ConvertOptions options = CommandLineConvertOptions(command, err);
    std::vector<PlannedConversion> plan = PlanConversions(command.Paths, command.OutputDir);
    if (command.OutputDir) CreateOutputDir(*command.OutputDir, plan);
    const std::size_t failed = ConvertAndPrint(plan, options, out);
    out << plan.size() - failed << " converted, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace frx
