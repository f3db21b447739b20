#include "cli/ConversionRun.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/ConversionPlan.h"
#include "cli/SourceDateEpoch.h"
#include "converter/Convert.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "platform/LocaleCodePages.h"

namespace frx {

namespace {

namespace fs = std::filesystem;

// Enough to overlap reading and writing with converting, without flooding a small machine.
constexpr unsigned kMaxThreads = 8;

ConvertOptions OptionsFor(const ParsedCommandLine& command, std::ostream& err) {
    ConvertOptions options = DefaultConvertOptions();
    if (command.AnsiCodePage) {
        options.AnsiCodePage = *command.AnsiCodePage;
        options.OemCodePage = OemCodePageFor(options.AnsiCodePage);
    }
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        if (const auto seconds = ParseSourceDateEpoch(epoch))
            options.Clock = [now = UnixToDateTime(*seconds)] { return now; };
        else
            err << "frf2fr3: ignoring SOURCE_DATE_EPOCH=" << epoch << ": not a whole number of seconds\n";
    }
    return options;
}

std::vector<std::uint8_t> ReadSource(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file: " + std::generic_category().message(errno));
    std::vector<std::uint8_t> data;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) data.insert(data.end(), buffer, buffer + in.gcount());
    if (in.bad()) throw std::runtime_error("cannot read the file: " + std::generic_category().message(errno));
    return data;
}

// Why the file did not convert; empty when it did.
std::string ConvertFile(const PlannedConversion& planned, const ConvertOptions& options) {
    try {
        const std::vector<std::uint8_t> data = ReadSource(planned.Source);
        TfrxReport report(nullptr, options.Clock);
        ConvertFR2Report(report, data, options);
        SaveReportToFile(report, planned.Target);
        return {};
    } catch (const std::exception& e) {
        return e.what();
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

void PrintOutcome(std::ostream& out, const PlannedConversion& planned, const std::string& problem) {
    if (problem.empty())
        out << "ok      " << planned.Source.string() << " -> " << planned.Target.string() << '\n';
    else
        out << "failed  " << planned.Source.string() << ": " << problem << '\n';
    out.flush();
}

// Converts on a few threads and prints each outcome as soon as every file
// before it is printed, so the output keeps the plan's order.
std::size_t ConvertAndPrint(const std::vector<PlannedConversion>& plan, const ConvertOptions& options,
                            std::ostream& out) {
    std::vector<std::string> problems(plan.size());
    std::vector<bool> finished(plan.size());
    std::mutex mutex;
    std::condition_variable finishedOne;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < plan.size();) {
            std::string problem = plan[i].Problem.empty() ? ConvertFile(plan[i], options) : plan[i].Problem;
            {
                const std::lock_guard lock(mutex);
                problems[i] = std::move(problem);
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
        PrintOutcome(out, plan[i], problems[i]);
        if (!problems[i].empty()) ++failed;
    }
    return failed;
}

}  // namespace

int RunConvertCommand(const ParsedCommandLine& command, std::ostream& out, std::ostream& err) {
    const ConvertOptions options = OptionsFor(command, err);
    std::vector<PlannedConversion> plan = PlanConversions(command.Paths, command.OutputDir);
    if (command.OutputDir) CreateOutputDir(*command.OutputDir, plan);
    const std::size_t failed = ConvertAndPrint(plan, options, out);
    out << plan.size() - failed << " converted, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace frx
