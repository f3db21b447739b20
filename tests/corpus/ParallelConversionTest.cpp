/*
 * Converts every corpus template once in sequence, then again on four threads that share an atomic
 * work counter, and requires each threaded result to match its sequential XML byte for byte.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "converter/Convert.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "support/Corpus.h"

namespace frx {
namespace {

// The fixed clock keeps the time of conversion out of the output, so two conversions of the same
// bytes can be compared exactly.
std::string ConvertToXml(const test::CorpusFile& file, const std::vector<std::uint8_t>& data) {
    ConvertOptions options;
    options.AnsiCodePage = file.CodePage;
    options.Clock = [] { return 45000.0; };
    TfrxReport report(nullptr, options.Clock);
    ConvertFR2Report(report, data, options);
    return SaveReportToString(report);
}

// Batches convert on several threads: every file must come out exactly as it
// does alone, whatever else runs beside it.
TEST(ParallelConversion, GivesTheBytesOfSequentialConversions) {
    const std::vector<test::CorpusFile> files = test::CorpusFiles();
    if (files.empty()) GTEST_SKIP() << "corpus not found";
    std::vector<std::vector<std::uint8_t>> inputs;
    std::vector<std::string> expected;
    for (const test::CorpusFile& file : files) {
        inputs.push_back(test::ReadBytes(file.Path));
        expected.push_back(ConvertToXml(file, inputs.back()));
    }

    // Sized up front so each thread writes only its own slot and the vector never reallocates.
    std::vector<std::string> actual(files.size());
    std::atomic<std::size_t> next = 0;
    {
        // The jthreads join when this block closes, so every slot is filled before the comparison
        // below.
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&] {
                // next++ gives each index to exactly one thread; a thread stops once it draws an
                // index past the last file.
                for (std::size_t i; (i = next++) < files.size();) actual[i] = ConvertToXml(files[i], inputs[i]);
            });
    }
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << files[i].Name;
}

}  // namespace
}  // namespace frx
