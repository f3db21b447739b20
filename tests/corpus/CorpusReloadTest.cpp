#include <gtest/gtest.h>

#include "converter/Convert.h"
#include "fr3model/DataPageRule.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportLoading.h"
#include "fr3xml/ReportSaving.h"
#include "support/Corpus.h"

namespace frx {
namespace {

class CorpusReload : public ::testing::TestWithParam<test::CorpusFile> {};

// A converted template loads back with nothing lost: saved again it gives the
// converted bytes plus exactly what loading adds (the data page), and a second
// load and save changes no byte.
TEST_P(CorpusReload, LoadsBackWithNothingLost) {
    const test::CorpusFile& file = GetParam();
    const std::vector<std::uint8_t> data = test::ReadBytes(file.Path);
    ConvertOptions options;
    options.AnsiCodePage = file.CodePage;
    options.Clock = [] { return 45000.0; };
    TfrxReport converted;
    ConvertFR2Report(converted, data, options);
    const std::string written = SaveReportToString(converted);
    frxEnsureDataPage(converted);
    const std::string expected = SaveReportToString(converted);

    TfrxReport loaded;
    ASSERT_TRUE(LoadReportFromBytes(loaded, written, file.CodePage)) << file.Name;
    EXPECT_TRUE(loaded.Errors.empty()) << file.Name << ": " << loaded.Errors.front();
    const std::string saved = SaveReportToString(loaded);
    EXPECT_EQ(saved, expected) << file.Name;

    TfrxReport again;
    ASSERT_TRUE(LoadReportFromBytes(again, saved, file.CodePage)) << file.Name;
    EXPECT_EQ(SaveReportToString(again), saved) << file.Name;
}

std::string TestName(const ::testing::TestParamInfo<test::CorpusFile>& info) {
    return "f" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Templates, CorpusReload, ::testing::ValuesIn(test::CorpusFiles()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusReload);

}  // namespace
}  // namespace frx
