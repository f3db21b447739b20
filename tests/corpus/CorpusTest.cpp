#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include <pugixml.hpp>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "converter/PassLog.h"
#include "fr3model/Memo.h"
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

// Characters XML 1.0 forbids, found in decoded attribute values and text.
bool HasForbiddenXmlCharacter(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, pos);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF) return true;
    }
    return false;
}

std::string FirstForbiddenXmlValue(const pugi::xml_node& node) {
    for (const pugi::xml_attribute& a : node.attributes())
        if (HasForbiddenXmlCharacter(a.value())) return std::string(node.name()) + "." + a.name();
    if (HasForbiddenXmlCharacter(node.value())) return std::string(node.name()) + " text";
    for (const pugi::xml_node& child : node.children())
        if (std::string found = FirstForbiddenXmlValue(child); !found.empty()) return found;
    return {};
}

// Where an aggregate call's argument list still holds a bracket, the first such
// argument list; empty when none does. Quoted text is skipped.
std::string AggregateArgumentWithBracket(std::string_view text) {
    static const std::regex call(R"((^|[^A-Za-z0-9_.])(sum|avg|min|max|count)\s*\()", std::regex::icase);
    for (auto m = std::cregex_iterator(text.data(), text.data() + text.size(), call); m != std::cregex_iterator();
         ++m) {
        const std::size_t open = static_cast<std::size_t>(m->position(0) + m->length(0) - 1);
        int depth = 0;
        char quote = 0;
        for (std::size_t i = open; i < text.size(); ++i) {
            const char c = text[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '[') {
                return std::string(text.substr(open, std::min<std::size_t>(80, text.size() - open)));
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                break;
            }
        }
    }
    return {};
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
    // FR3 computes aggregates itself and reads no bracket pair inside their arguments.
    for (TfrxComponent* object : report.AllObjects()) {
        const auto* memo = frxCast<TfrxMemoView>(object);
        if (!memo || !memo->AllowExpressions) continue;
        EXPECT_EQ(AggregateArgumentWithBracket(memo->Text()), "") << file.Name << ": " << memo->Name();
    }
    // This application left process memory in its report information; none of it,
    // and no password decoded from it, may reach the template.
    if (file.Name.starts_with("kadavris-ok-sklad/")) {
        EXPECT_EQ(FirstForbiddenXmlValue(doc), "") << file.Name;
        EXPECT_FALSE(doc.document_element().attribute("ReportOptions.Password")) << file.Name;
    }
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
