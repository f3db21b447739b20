// A stream handed over to the conversion is freed once its records are read;
// the passes that follow must not need it: the result is the one of a
// conversion that only borrows the stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "converter/Convert.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "support/Corpus.h"

namespace frx {
namespace {

std::string Converted(const test::CorpusFile& file, std::vector<std::uint8_t>* handOver) {
    ConvertOptions options;
    options.AnsiCodePage = file.CodePage;
    options.Clock = [] { return 45000.0; };
    options.Salvage = true;
    TfrxReport report;
    const std::vector<std::uint8_t> bytes = test::ReadBytes(file.Path);
    if (handOver) {
        *handOver = bytes;
        ConvertFR2Report(report, std::move(*handOver), options);
    } else {
        ConvertFR2Report(report, bytes, options);
    }
    return SaveReportToString(report);
}

TEST(HandedOverInput, ConvertsAsABorrowedStreamAndIsFreed) {
    const std::vector<test::CorpusFile> files = test::CorpusFiles();
    ASSERT_FALSE(files.empty());
    for (const test::CorpusFile& file : files) {
        std::vector<std::uint8_t> handOver;
        const std::string owned = Converted(file, &handOver);
        EXPECT_EQ(handOver.capacity(), 0u) << file.Name;
        EXPECT_EQ(owned, Converted(file, nullptr)) << file.Name;
    }
}

}  // namespace
}  // namespace frx
