// Throughput of converting and writing the real templates of the shared corpus.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "converter/Convert.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "fr3xml/XmlEscape.h"
#include "support/Corpus.h"

namespace {

struct Template {
    std::vector<std::uint8_t> Bytes;
    int CodePage;
};

// Reads every corpus file once, on the first call, into a function-local static; the first timed
// iteration pays for that read, and later iterations and calls reuse the same bytes.
const std::vector<Template>& Templates() {
    static const std::vector<Template> all = [] {
        std::vector<Template> out;
        for (const frx::test::CorpusFile& f : frx::test::CorpusFiles())
            out.push_back({frx::test::ReadBytes(f.Path), f.CodePage});
        return out;
    }();
    return all;
}

void BM_ConvertAndWriteCorpus(benchmark::State& state) {
    std::size_t bytes = 0;
    std::size_t files = 0;
    for (auto _ : state) {
        for (const Template& t : Templates()) {
            frx::ConvertOptions options;
            options.AnsiCodePage = t.CodePage;
            // The clock is pinned to one value, so each iteration sees the same time whenever the
            // benchmark runs.
            options.Clock = [] { return 45000.0; };
            frx::TfrxReport report;
            try {
                frx::ConvertFR2Report(report, t.Bytes, options);
            } catch (const std::exception&) {
                // A template that cannot be converted still costs its reading time.
            }
            // The report is written whether or not conversion threw, and the template's bytes and
            // file count are added in either case.
            benchmark::DoNotOptimize(frx::SaveReportToString(report));
            bytes += t.Bytes.size();
            ++files;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(files));
    // kIsRate divides the file count by elapsed seconds and kInvert turns that into seconds per
    // file; for example, 40 files in 2 s reports 0.05 s per file.
    state.counters["per_file"] =
        benchmark::Counter(static_cast<double>(files), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ConvertAndWriteCorpus)->Unit(benchmark::kMillisecond);

void BM_EscapeLongValue(benchmark::State& state) {
    std::string value;
    for (int i = 0; i < 200; ++i) value += "[Sum(<Price> & \"Qty\")]\r\n小计 ";
    for (auto _ : state) benchmark::DoNotOptimize(frx::frxEscapeXML(value));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * value.size()));
}
BENCHMARK(BM_EscapeLongValue);

}  // namespace
