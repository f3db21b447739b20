// Real templates cut short: a migration script must be able to tell a template
// cut inside a record from a whole one, so the conversion either reads every
// record before the cut (the cut lies on a record boundary) or fails naming the
// record it lies in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "converter/PassLog.h"
#include "fr3model/Report.h"
#include "support/Corpus.h"

namespace frx {
namespace {

// Small templates keep the many conversions quick; each stream version is covered.
constexpr std::uintmax_t kMaxTemplateSize = 40000;
constexpr int kTemplatesPerVersion = 2;
constexpr int kSpreadOffsets = 24;
constexpr int kPageRecord = 255;

struct Converted {
    std::vector<RecordLogEntry> Records;  // without the passes' entry
    std::string Error;                    // empty when the conversion succeeded
};

Converted Convert(const test::CorpusFile& file, const std::vector<std::uint8_t>& bytes, bool salvage = false) {
    ConvertLogList log;
    ConvertOptions options;
    options.AnsiCodePage = file.CodePage;
    options.Log = &log;
    options.Salvage = salvage;
    options.Clock = [] { return 45000.0; };
    TfrxReport report(nullptr, options.Clock);
    Converted result;
    try {
        ConvertFR2Report(report, bytes, options);
    } catch (const std::exception& e) {
        result.Error = e.what();
    }
    for (const RecordLogEntry& e : log.Entries)
        if (e.Type != kPassesLogType) result.Records.push_back(e);
    return result;
}

bool HasRecordErrors(const Converted& c) {
    return std::any_of(c.Records.begin(), c.Records.end(),
                       [](const auto& e) { return e.Result == RecordLogEntry::Outcome::Error; });
}

std::vector<test::CorpusFile> Templates() {
    std::map<int, int> taken;
    std::vector<test::CorpusFile> chosen;
    for (const test::CorpusFile& f : test::CorpusFiles()) {
        if (taken[f.Version] >= kTemplatesPerVersion || std::filesystem::file_size(f.Path) > kMaxTemplateSize)
            continue;
        const Converted whole = Convert(f, test::ReadBytes(f.Path));
        if (!whole.Error.empty() || HasRecordErrors(whole)) continue;
        ++taken[f.Version];
        chosen.push_back(f);
    }
    return chosen;
}

// Record starts, a byte either side of each, and offsets spread over the file.
std::set<std::uint64_t> CutOffsets(const Converted& whole, std::uint64_t size) {
    std::set<std::uint64_t> cuts;
    for (const RecordLogEntry& e : whole.Records)
        for (std::uint64_t at : {e.Offset, e.Offset + 1, e.Offset - 1}) cuts.insert(at);
    for (int i = 0; i < kSpreadOffsets; ++i) cuts.insert(size * static_cast<std::uint64_t>(i) / kSpreadOffsets);
    // Past the last record's start only its own end is a boundary.
    std::erase_if(cuts, [&](std::uint64_t at) { return at > whole.Records.back().Offset; });
    return cuts;
}

class TruncatedTemplate : public ::testing::TestWithParam<test::CorpusFile> {};

TEST_P(TruncatedTemplate, ConvertsEveryRecordBeforeABoundaryOrFailsNamingTheRecordCut) {
    const test::CorpusFile& file = GetParam();
    const std::vector<std::uint8_t> original = test::ReadBytes(file.Path);
    const Converted whole = Convert(file, original);
    ASSERT_FALSE(whole.Records.empty());
    const std::uint64_t firstRecord = whole.Records.front().Offset;

    for (const std::uint64_t cut : CutOffsets(whole, original.size())) {
        SCOPED_TRACE("cut to " + std::to_string(cut) + " bytes");
        const std::vector<std::uint8_t> bytes(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(cut));
        const Converted part = Convert(file, bytes);
        // The record the cut lies in, if any: the last one starting before it.
        const auto inside = std::find_if(whole.Records.rbegin(), whole.Records.rend(),
                                         [&](const RecordLogEntry& e) { return e.Offset < cut; });
        const bool onBoundary = cut >= firstRecord && (inside == whole.Records.rend() ||
                                                       std::any_of(whole.Records.begin(), whole.Records.end(),
                                                                   [&](const auto& e) { return e.Offset == cut; }));
        const bool pageRead = std::any_of(whole.Records.begin(), whole.Records.end(), [&](const auto& e) {
            return e.Type == kPageRecord && e.Offset < cut;
        });
        if (cut < firstRecord) {
            EXPECT_EQ(part.Error, "cut short at offset " + std::to_string(cut) + " inside the stream header");
        } else if (!onBoundary) {
            EXPECT_EQ(part.Error, "cut short at offset " + std::to_string(cut) + " inside record " +
                                      std::to_string(inside->Number) + " (type " + std::to_string(inside->Type) + ")");
        } else if (!pageRead) {
            EXPECT_EQ(part.Error, "no pages: cut short or not an FR2 template");
        } else {
            EXPECT_EQ(part.Error, "");
            EXPECT_EQ(part.Records.size(), static_cast<std::size_t>(inside->Number));
        }
    }
}

// Salvaging keeps what lies before the cut and names the damage instead of failing.
TEST_P(TruncatedTemplate, SalvageKeepsTheRecordsBeforeTheCut) {
    const test::CorpusFile& file = GetParam();
    const std::vector<std::uint8_t> original = test::ReadBytes(file.Path);
    const Converted whole = Convert(file, original);
    constexpr int kLastObjectRecordType = 10;
    const auto object = std::find_if(whole.Records.rbegin(), whole.Records.rend(),
                                     [](const RecordLogEntry& e) { return e.Type <= kLastObjectRecordType; });
    if (object == whole.Records.rend()) GTEST_SKIP() << "no object records";
    const std::uint64_t cut = object->Offset + 2;
    const std::vector<std::uint8_t> bytes(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_NE(Convert(file, bytes).Error, "");
    const Converted part = Convert(file, bytes, true);
    EXPECT_EQ(part.Error, "");
    EXPECT_EQ(part.Records.size(), static_cast<std::size_t>(object->Number));
}

std::string TestName(const ::testing::TestParamInfo<test::CorpusFile>& info) {
    return "v" + std::to_string(info.param.Version) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Corpus, TruncatedTemplate, ::testing::ValuesIn(Templates()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TruncatedTemplate);

}  // namespace
}  // namespace frx
