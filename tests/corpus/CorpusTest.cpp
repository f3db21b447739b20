#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "support/Corpus.h"

namespace frx {
namespace {

class Corpus : public ::testing::TestWithParam<test::CorpusFile> {};

TEST_P(Corpus, ConvertsWithoutRecordErrorsToWellFormedXml) {
    const test::CorpusFile& file = GetParam();
    const std::vector<std::uint8_t> data = test::ReadBytes(file.Path);
    ASSERT_FALSE(data.empty()) << file.Path;
    ASSERT_EQ(data[0], file.Version);

    ConvertLogList log;
    ConvertOptions options;
    options.AnsiCodePage = file.CodePage;
    options.Log = &log;
    options.Clock = [] { return 45000.0; };
    TfrxReport report;
    ASSERT_NO_THROW(ConvertFR2Report(report, data, options)) << file.Name;
    for (const RecordLogEntry& e : log.Entries)
        EXPECT_NE(e.Result, RecordLogEntry::Outcome::Error)
            << file.Name << " record at " << e.Offset << " (type " << e.Type << " " << e.ClassName << "): " << e.Error;
    EXPECT_GT(report.PagesCount(), 0u);

    const std::string xml = SaveReportToString(report);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    ASSERT_TRUE(parsed) << file.Name << ": " << parsed.description() << " at " << parsed.offset;
    EXPECT_STREQ(doc.document_element().name(), "TfrxReport");
    // Text arrives decoded: no replacement characters from a wrong code page.
    EXPECT_EQ(xml.find("\xEF\xBF\xBD"), std::string::npos) << file.Name;
}

std::string TestName(const ::testing::TestParamInfo<test::CorpusFile>& info) {
    return "f" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Templates, Corpus, ::testing::ValuesIn(test::CorpusFiles()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Corpus);

}  // namespace
}  // namespace frx
