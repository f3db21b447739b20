// Peak memory of converting the 100,000-object template with the command line,
// measured on its own process; the figure to hold is 4 times the output size
// plus 30 MB. The process is started through time(1): a process started
// straight from this one would inherit this one's peak as its own.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GeneratedTemplates.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using frx::bench::TemplateKind;

// Runs the command line on `input` and returns its peak resident set in bytes.
long ConvertInOwnProcess(const fs::path& input, const fs::path& outDir) {
    const std::string time = "/usr/bin/time";
    const fs::path report = outDir / "peak.txt";
    std::vector<std::string> args = {time, "-f", "%M", "-o", report.string(), FRF2FR3_CLI,
                                     "convert", input.string(), "-o", outDir.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, time.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + time);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the conversion of " + input.string() + " failed");
    long kilobytes = 0;
    std::ifstream(report) >> kilobytes;
    return kilobytes * 1024L;
}

void BM_PeakMemory(benchmark::State& state) {
    const auto kind = static_cast<TemplateKind>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("frf2fr3-peak-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path input = dir / "generated.frf";
    {
        const std::vector<std::uint8_t> bytes = frx::bench::GenerateTemplate(kind, 100000);
        std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
    }
    long peak = 0;
    for (auto _ : state) peak = ConvertInOwnProcess(input, dir);
    const double mb = 1024.0 * 1024.0;
    const double output = static_cast<double>(fs::file_size(dir / "generated.fr3"));
    state.SetLabel(std::string(frx::bench::KindName(kind)));
    state.counters["input_MB"] = static_cast<double>(fs::file_size(input)) / mb;
    state.counters["output_MB"] = output / mb;
    state.counters["peak_MB"] = static_cast<double>(peak) / mb;
    state.counters["limit_MB"] = (4 * output) / mb + 30;
    fs::remove_all(dir);
}
BENCHMARK(BM_PeakMemory)
    ->Arg(static_cast<int>(TemplateKind::NamedMemos))
    ->Arg(static_cast<int>(TemplateKind::UnnamedMemos))
    ->Arg(static_cast<int>(TemplateKind::ManyBands))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
