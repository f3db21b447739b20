// What `frf2fr3-gui --render` costs per corpus template: reading, converting,
// drawing every page three ways and writing the PNG files.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/Corpus.h"
#include "ui/render/PageImages.h"

namespace {

// Each benchmark writes into its own temporary folder, which is removed when QTemporaryDir goes
// out of scope. The images counter holds the number of files the last iteration returned.
void RenderTemplate(benchmark::State& state, const frx::test::CorpusFile& file) {
    QTemporaryDir folder;
    frx::render::RenderRequest request;
    request.Input = QString::fromStdString(file.Path.string());
    request.OutputDir = folder.path();
    request.CodePage = file.CodePage;
    std::size_t images = 0;
    for (auto _ : state) images = frx::render::RenderTemplate(request).size();
    state.counters["images"] = static_cast<double>(images);
}

}  // namespace

int main(int argc, char** argv) {
    // The platform is chosen when QGuiApplication is constructed, so offscreen must be set before
    // that, and only when the caller has not picked one.
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // One benchmark per corpus file, named after it, registered before Initialize so a filter can
    // select them. MeasureProcessCPUTime counts the CPU of every thread in the process.
    for (const frx::test::CorpusFile& file : frx::test::CorpusFiles())
        benchmark::RegisterBenchmark(("Render/" + file.Name).c_str(), RenderTemplate, file)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
