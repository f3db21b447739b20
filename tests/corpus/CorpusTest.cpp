#include <gtest/gtest.h>

#include <algorithm>

#include <pugixml.hpp>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "converter/PassLog.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "platform/TextUtil.h"
#include "support/Corpus.h"

namespace frx {
namespace {

// What a wrongly chosen code page shows: letters of the template's script missing,
// and Latin-1 letters or the superscripts that 1252 makes of "ł" and "ą" present.
struct ScriptCount {
    std::size_t NonAscii = 0;
    std::size_t Expected = 0;
    std::size_t Misdecoded = 0;
};

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

ScriptCount CountScript(std::string_view utf8, int codePage) {
    ScriptCount n;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, pos);
        if (c < 0x80) continue;
        ++n.NonAscii;
        switch (codePage) {
            case 1251:
                if (InRange(c, 0x0400, 0x04FF)) ++n.Expected;
                if (InRange(c, 0x00C0, 0x00FF)) ++n.Misdecoded;
                break;
            case 936:
                if (InRange(c, 0x4E00, 0x9FFF)) ++n.Expected;
                if (InRange(c, 0x00C0, 0x00FF)) ++n.Misdecoded;
                break;
            case 1250:
                // Polish and Czech letters outside Latin-1.
                if (InRange(c, 0x0100, 0x017F)) ++n.Expected;
                if (c == U'\u00B3' || c == U'\u00B9' || c == U'\u00BF' || c == U'\u00EA') ++n.Misdecoded;
                break;
            default:
                break;
        }
    }
    return n;
}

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
    // Reading went on to the trailing records instead of stopping part way.
    const auto lastRecord = std::find_if(log.Entries.rbegin(), log.Entries.rend(),
                                         [](const RecordLogEntry& e) { return e.Type != kPassesLogType; });
    ASSERT_NE(lastRecord, log.Entries.rend()) << file.Name;
    EXPECT_TRUE(lastRecord->Type == 252 || lastRecord->Type == 253 || lastRecord->Type == 254)
        << file.Name << ": last record of type " << lastRecord->Type << " at " << lastRecord->Offset;

    const std::string xml = SaveReportToString(report);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    ASSERT_TRUE(parsed) << file.Name << ": " << parsed.description() << " at " << parsed.offset;
    EXPECT_STREQ(doc.document_element().name(), "TfrxReport");
    // Text arrives decoded: no replacement characters from a wrong code page.
    EXPECT_EQ(xml.find("\xEF\xBF\xBD"), std::string::npos) << file.Name;
    // The password attribute holds a scrambled form, not text.
    ScriptCount script;
    for (const pugi::xpath_node& node : doc.select_nodes("//@*[name() != 'ReportOptions.Password']")) {
        const ScriptCount n = CountScript(node.attribute().value(), file.CodePage);
        script.NonAscii += n.NonAscii;
        script.Expected += n.Expected;
        script.Misdecoded += n.Misdecoded;
    }
    if (file.CodePage != 1252 && script.NonAscii > 0) {
        EXPECT_GT(script.Expected, 0u) << file.Name;
    }
    EXPECT_EQ(script.Misdecoded, 0u) << file.Name;
}

std::string TestName(const ::testing::TestParamInfo<test::CorpusFile>& info) {
    return "f" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Templates, Corpus, ::testing::ValuesIn(test::CorpusFiles()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Corpus);

}  // namespace
}  // namespace frx
