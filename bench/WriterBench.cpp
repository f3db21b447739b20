// The ".fr3" writer against pugixml saving the same document: both write a large
// generated report to memory, and ours also to a file as a conversion does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "fr3model/DataBand.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"

namespace {

constexpr int kBands = 1000;
constexpr int kMemosPerBand = 100;

// Creates a T under parent through Add, names it, and returns the address of the component Add
// returned, for the caller to set bounds or text on.
template <class T>
T* Named(frx::TfrxComponent* parent, std::string name) {
    T& component = parent->Add<T>();
    component.SetName(std::move(name));
    return &component;
}

// 100,000 memos on 1,000 data bands, with the fractional positions and mixed
// texts that converted templates carry.
frx::TfrxReport& LargeReport() {
    // Built once, on the first call, in a static unique_ptr; each benchmark calls this before its
    // timed loop, so building is never timed, and all three write the same report.
    static const std::unique_ptr<frx::TfrxReport> report = [] {
        auto r = std::make_unique<frx::TfrxReport>(nullptr, [] { return 45000.0; });
        auto* page = Named<frx::TfrxReportPage>(r.get(), "Page1");
        for (int b = 0; b < kBands; ++b) {
            auto* band = Named<frx::TfrxMasterData>(page, "MasterData" + std::to_string(b + 1));
            // Bands stack one band height apart, so band 2 starts at 37.795...; its 100 memos are
            // 7.1811... wide, and the last, at m 99, ends at exactly 718.11..., the band's width.
            band->SetBounds(0, 18.8976377952756 * b, 718.110236220472, 18.8976377952756);
            for (int m = 0; m < kMemosPerBand; ++m) {
                const int n = b * kMemosPerBand + m + 1;
                auto* memo = Named<frx::TfrxMemoView>(band, "Memo" + std::to_string(n));
                memo->SetBounds(7.18110236220472 * m, 0, 7.18110236220472, 18.8976377952756);
                // Texts cycle by m % 3 through an expression, a two-line value with non-ASCII
                // text, and a numbered text; every fourth memo is also right-aligned.
                memo->SetText(m % 3 == 0   ? "[Items.\"Qty\"] & <Total>"
                              : m % 3 == 1 ? "Итого: [SUM(<Items.\"Amount\">)]\r\nper page"
                                           : "合计 " + std::to_string(n));
                if (m % 4 == 0) memo->HAlign = frx::TfrxHAlign::haRight;
            }
        }
        return r;
    }();
    return *report;
}

void BM_SaveLargeReportToMemory(benchmark::State& state) {
    frx::TfrxReport& report = LargeReport();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string xml = frx::SaveReportToString(report);
        bytes += xml.size();
        benchmark::DoNotOptimize(xml.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_SaveLargeReportToMemory)->Unit(benchmark::kMillisecond);

void BM_SaveLargeReportToFile(benchmark::State& state) {
    frx::TfrxReport& report = LargeReport();
    const std::filesystem::path target = std::filesystem::temp_directory_path() / "frf2fr3-writer-bench.fr3";
    for (auto _ : state) frx::SaveReportToFile(report, target);
    // Bytes are iterations times the size of the file the last save left.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(target)));
    // The temporary target is removed so repeated runs start without it.
    std::filesystem::remove(target);
}
BENCHMARK(BM_SaveLargeReportToFile)->Unit(benchmark::kMillisecond);

// The yardstick: pugixml saving the same document, parsed once from our output.
class StringWriter : public pugi::xml_writer {
public:
    // Appends each chunk pugixml hands over, so the whole document ends up in Text.
    void write(const void* data, std::size_t size) override { Text.append(static_cast<const char*>(data), size); }
    std::string Text;
};

void BM_PugixmlSaveLargeReportToMemory(benchmark::State& state) {
    pugi::xml_document doc;
    // Our writer's output is parsed once, outside timing, so only pugixml's save is measured; a
    // parse failure ends the benchmark with an error.
    const std::string xml = frx::SaveReportToString(LargeReport());
    if (!doc.load_buffer(xml.data(), xml.size())) {
        state.SkipWithError("our document does not parse");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        StringWriter out;
        // Two-space indent, default formatting and UTF-8.
        doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
        bytes += out.Text.size();
        benchmark::DoNotOptimize(out.Text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_PugixmlSaveLargeReportToMemory)->Unit(benchmark::kMillisecond);

}  // namespace
