// How conversion scales with the size of a template: time per object should
// stay flat from 1,000 to 100,000 objects. Beside it, loading the ".fr3"
// document converted from the same template, which should take a time of the
// same order.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "GeneratedTemplates.h"
#include "converter/Convert.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportLoading.h"
#include "fr3xml/ReportSaving.h"

namespace {

using frx::bench::TemplateKind;

// Caches generated bytes per (kind, objects) pair in a static map. try_emplace inserts an empty
// vector only on a pair's first request, which is then filled, so each pair is generated once.
// Callers ask before their timed loop, so generation is never timed, and the convert and load
// benchmarks share one copy.
const std::vector<std::uint8_t>& Template(TemplateKind kind, int objects) {
    static std::map<std::pair<TemplateKind, int>, std::vector<std::uint8_t>> cache;
    auto [it, fresh] = cache.try_emplace({kind, objects});
    if (fresh) it->second = frx::bench::GenerateTemplate(kind, objects);
    return it->second;
}

// Reads, converts and writes the document, as a conversion of one file does
// but for the file system.
void BM_ConvertGenerated(benchmark::State& state) {
    // Both ranges come from the argument pairs that Sizes registers: the kind cast to int, then
    // the object count.
    const auto kind = static_cast<TemplateKind>(state.range(0));
    const int objects = static_cast<int>(state.range(1));
    const std::vector<std::uint8_t>& bytes = Template(kind, objects);
    std::size_t objectCount = 0;
    for (auto _ : state) {
        frx::ConvertOptions options;
        options.Clock = [] { return 45000.0; };
        frx::TfrxReport report;
        frx::ConvertFR2Report(report, bytes, options);
        benchmark::DoNotOptimize(frx::SaveReportToString(report));
        // Counting objects is paused out of the timing; the counters keep the last iteration's
        // count.
        state.PauseTiming();
        objectCount = report.AllObjects().size();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(frx::bench::KindName(kind)));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    // Items are iterations times the objects of one run; for example, 20 iterations of 10,000
    // objects gives 200,000.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * objectCount));
    state.counters["objects"] = static_cast<double>(objectCount);
    // The rate of objects per second, inverted, gives seconds per object; for example, 10
    // iterations of 1,000 objects in 0.5 s reports 5e-5 s per object.
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(state.iterations() * objectCount), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Registers nine argument pairs, each of the three kinds at 1,000, 10,000 and 100,000 objects, in
// that order.
void Sizes(benchmark::internal::Benchmark* b) {
    for (const TemplateKind kind : {TemplateKind::NamedMemos, TemplateKind::UnnamedMemos, TemplateKind::ManyBands})
        for (const int objects : {1000, 10000, 100000}) b->Args({static_cast<int>(kind), objects});
}
// UseRealTime reports wall-clock time rather than the CPU time of the benchmark thread.
BENCHMARK(BM_ConvertGenerated)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reads the converted document back into a report, as opening it does.
void BM_LoadGenerated(benchmark::State& state) {
    const auto kind = static_cast<TemplateKind>(state.range(0));
    const int objects = static_cast<int>(state.range(1));
    // The document to load is converted and written once, before timing, from the same cached
    // template the convert benchmark uses.
    std::string xml;
    {
        frx::ConvertOptions options;
        options.Clock = [] { return 45000.0; };
        frx::TfrxReport report;
        frx::ConvertFR2Report(report, Template(kind, objects), options);
        xml = frx::SaveReportToString(report);
    }
    std::size_t objectCount = 0;
    for (auto _ : state) {
        frx::TfrxReport report;
        // A failed load, or one that lists any error, ends the benchmark with an error instead of
        // timing a partial load.
        if (!frx::LoadReportFromBytes(report, xml) || !report.Errors.empty()) {
            state.SkipWithError("the converted document does not load cleanly");
            return;
        }
        state.PauseTiming();
        objectCount = report.AllObjects().size();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(frx::bench::KindName(kind)));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
    state.counters["objects"] = static_cast<double>(objectCount);
    // Megabytes here are decimal, 1e6 bytes.
    state.counters["fr3_MB"] = static_cast<double>(xml.size()) / 1e6;
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(state.iterations() * objectCount), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadGenerated)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
