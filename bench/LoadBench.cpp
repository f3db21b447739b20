// Loading a large ".fr3" against converting the FR2 template it came from:
// a generated template of 100,000 memos, converted once to give the ".fr3"
// bytes, then each path timed on its own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "converter/Convert.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportLoading.h"
#include "fr3xml/ReportSaving.h"
#include "support/Fr2Records.h"

namespace {

constexpr int kMemos = 100000;
constexpr double kFixedNow = 45000.0;

// Code page 1251 and the fixed clock, shared by the timed conversion and the one-off conversion
// that produces the ".fr3" bytes.
frx::ConvertOptions Options() {
    frx::ConvertOptions options;
    options.AnsiCodePage = 1251;
    options.Clock = [] { return kFixedNow; };
    return options;
}

// Named memos with expressions, Cyrillic text and multi-line values, laid out
// in rows down one page.
const std::vector<std::uint8_t>& LargeTemplate() {
    // Built once on first use, and that first use falls in the first timed iteration of
    // BM_ConvertLargeTemplate; every later call returns the same bytes.
    static const std::vector<std::uint8_t> bytes = [] {
        frx::test::Fr2Builder b = frx::test::ReportStream(25);
        frx::test::MemoBodyFields body;
        body.Charset = 1;
        for (int n = 1; n <= kMemos; ++n) {
            frx::test::ViewRecordFields memo;
            memo.Name = "Memo" + std::to_string(n);
            // Ten memos per row, 70 apart, with rows wrapping after 1,000: n = 12345 gives x 350
            // and y (1234 % 1000) * 20 = 4680.
            memo.X = (n % 10) * 70;
            memo.Y = (n / 10) % 1000 * 20;
            memo.Width = 68;
            memo.Height = 18;
            // Texts cycle by n % 3: an arithmetic expression, a two-line value whose first line
            // holds code-page bytes and an aggregate, and a plain numbered text.
            memo.Memo = n % 3 == 0   ? std::vector<std::string>{"[Items.\"Qty\"] * [Items.\"Price\"]"}
                        : n % 3 == 1 ? std::vector<std::string>{"\xC8\xF2\xEE\xE3\xEE: [SUM([Amount])]", "per page"}
                                     : std::vector<std::string>{"Total " + std::to_string(n)};
            frx::test::WriteMemoRecord(b, memo, body);
        }
        b.Byte(253);
        return b.Data();
    }();
    return bytes;
}

const std::string& LargeFr3() {
    static const std::string xml = [] {
        // The report is given the same fixed clock as Options, so both the report and the
        // conversion see one time.
        frx::TfrxReport report(nullptr, [] { return kFixedNow; });
        frx::ConvertFR2Report(report, LargeTemplate(), Options());
        return frx::SaveReportToString(report);
    }();
    return xml;
}

void BM_ConvertLargeTemplate(benchmark::State& state) {
    for (auto _ : state) {
        frx::TfrxReport report(nullptr, [] { return kFixedNow; });
        frx::ConvertFR2Report(report, LargeTemplate(), Options());
        // Reading the page count keeps the converted report observable so the conversion is not
        // optimized away.
        benchmark::DoNotOptimize(report.PagesCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LargeTemplate().size()));
    state.counters["objects"] = kMemos;
}
BENCHMARK(BM_ConvertLargeTemplate)->Unit(benchmark::kMillisecond);

void BM_LoadLargeFr3(benchmark::State& state) {
    const std::string& xml = LargeFr3();
    for (auto _ : state) {
        frx::TfrxReport report(nullptr, [] { return kFixedNow; });
        // A failed load, or any listed error, ends the benchmark with an error rather than timing
        // a partial load.
        if (!frx::LoadReportFromBytes(report, xml) || !report.Errors.empty()) {
            state.SkipWithError("the converted document does not load cleanly");
            return;
        }
        benchmark::DoNotOptimize(report.PagesCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
    state.counters["objects"] = kMemos;
    state.counters["fr3_MB"] = static_cast<double>(xml.size()) / 1e6;
}
BENCHMARK(BM_LoadLargeFr3)->Unit(benchmark::kMillisecond);

}  // namespace
