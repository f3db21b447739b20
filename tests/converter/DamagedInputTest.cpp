// Damaged templates: users convert thousands of files in one batch, so every
// conversion of a damaged stream must end either with a well-formed FR3 document
// or with an exception the batch can report; never a crash, a hang or an
// escape of something that is no std::exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "fr3model/CrossView.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "support/Corpus.h"
#include "support/Fr2CrossRecord.h"
#include "support/Fr2Records.h"
#include "support/TestApplication.h"

namespace frx {
namespace {

// Templates of every stream version and code page in the corpus, holding
// every record kind it has: pictures, lines, sub-reports, add-in views, dialog
// pages with their controls, data components.
constexpr std::array kTemplates = {
    std::string_view("CIT072020-Selsovet/StruBase.frf"),
    std::string_view("CIT072020-Selsovet/АктыРождений_ИменаДетей.frf"),
    std::string_view("CIT072020-Selsovet/ЗАГС браки по органам регистрации за период.frf"),
    std::string_view("CIT072020-Selsovet/Извещение о повт свид о браке.frf"),
    std::string_view("aaa3d-bsklad/ценник_4.frf"),
    std::string_view("bravesoftdz-r3pos/frBarCodeRpt13.frf"),
    std::string_view("bravesoftdz-r3pos/frfCheckOrder_针孔（210※140）无金额.frf"),
    std::string_view("chandero-niif/frLibroBalance.frf"),
    std::string_view("kadavris-ok-sklad/PriceList.frf"),
    std::string_view("kadavris-ok-sklad/RepKAAll.frf"),
    std::string_view("kevinlexus-Fins/Strah.frf"),
    std::string_view("michalgw-amibook/rejzu.frf"),
    std::string_view("michalgw-amibook/rozlicp4.frf"),
    std::string_view("michalgw-amibook/wykaz13.frf"),
    std::string_view("molokovskikh-af_analitf/Awaited.frf"),
};

// FRF2FR3_DAMAGE_SWEEP=N searches longer: N mutants of each kind on every
// corpus file, each named on stderr before it is converted, so that a crash
// shows its culprit. FRF2FR3_DAMAGE_SEED=S draws other mutants.
struct Settings {
    std::uint32_t Seed = 20240607;
    int MutantsPerKind = 60;
    bool Sweep = false;
};

const Settings& Current() {
    static const Settings settings = [] {
        Settings s;
        if (const char* n = std::getenv("FRF2FR3_DAMAGE_SWEEP")) {
            s.Sweep = true;
            s.MutantsPerKind = std::atoi(n);
        }
        if (const char* seed = std::getenv("FRF2FR3_DAMAGE_SEED"))
            s.Seed = static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
        return s;
    }();
    return settings;
}

struct Mutant {
    std::string What;
    std::vector<std::uint8_t> Bytes;
};

class MutantMaker {
public:
    MutantMaker(const std::vector<std::uint8_t>& original, std::uint32_t fileSeed)
        : original_(original), rng_(Current().Seed + fileSeed) {}

    Mutant Truncated() {
        const std::size_t length = Below(original_.size());
        return {"cut to " + std::to_string(length) + " bytes",
                std::vector<std::uint8_t>(original_.begin(), original_.begin() + static_cast<std::ptrdiff_t>(length))};
    }

    Mutant ByteFlipped() {
        Mutant m{{}, original_};
        const std::size_t at = Below(m.Bytes.size());
        const auto mask = static_cast<std::uint8_t>(1 + Below(255));
        m.Bytes[at] ^= mask;
        m.What = "byte " + std::to_string(at) + " xor " + std::to_string(mask);
        return m;
    }

    // Counts, sizes and positions are 4-byte fields: the values that break
    // arithmetic and allocation.
    Mutant FieldOverwritten() {
        static constexpr std::array<std::uint32_t, 3> kValues = {0, 0xFFFFFFFF, 0x7FFFFFFF};
        Mutant m{{}, original_};
        const std::size_t at = Below(m.Bytes.size() - 3);
        const std::uint32_t value = kValues[Below(kValues.size())];
        for (int i = 0; i < 4; ++i) m.Bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        m.What = "4 bytes at " + std::to_string(at) + " set to " + std::to_string(value);
        return m;
    }

    Mutant BlocksSwapped() {
        Mutant m{{}, original_};
        const std::size_t length = 1 + Below(std::min<std::size_t>(64, m.Bytes.size() / 2));
        const std::size_t first = Below(m.Bytes.size() - 2 * length + 1);
        const std::size_t second = first + length + Below(m.Bytes.size() - first - 2 * length + 1);
        std::swap_ranges(m.Bytes.begin() + static_cast<std::ptrdiff_t>(first),
                         m.Bytes.begin() + static_cast<std::ptrdiff_t>(first + length),
                         m.Bytes.begin() + static_cast<std::ptrdiff_t>(second));
        m.What = std::to_string(length) + " bytes at " + std::to_string(first) + " swapped with those at " +
                 std::to_string(second);
        return m;
    }

private:
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    const std::vector<std::uint8_t>& original_;
    std::mt19937 rng_;
};

// An application whose data set the cross-tab templates name, so that damaged
// names and fields also meet the look-ups into the application.
void AddSalesData(test::TestApplication& app) {
    TfrxComponent& form = app.AddForm("Form1");
    app.AddWrapper("Sales", &app.AddTable(form, "Table1", {"Region", "City", "Year", "Month", "Amount", "Qty"}));
}

// Converts like the batch does and checks what it leaves.
void ExpectConvertsOrFails(const Mutant& m, int codePage) {
    if (Current().Sweep) std::cerr << m.What << std::endl;
    ConvertLogList log;
    test::TestApplication app;
    AddSalesData(app);
    ConvertOptions options;
    options.AnsiCodePage = codePage;
    options.Log = &log;
    options.Globals = &app;
    options.Clock = [] { return 45000.0; };
    // Salvaging reads on where a strict conversion stops at the damage.
    options.Salvage = true;
    TfrxReport report;
    try {
        ConvertFR2Report(report, m.Bytes, options);
    } catch (const std::bad_alloc&) {
        ADD_FAILURE() << m.What << ": allocation failed; a damaged size must not be trusted";
        return;
    } catch (const std::exception& e) {
        EXPECT_NE(std::string_view(e.what()), "") << m.What << ": the error says nothing";
        return;
    } catch (...) {
        ADD_FAILURE() << m.What << ": an exception that is no std::exception escaped";
        return;
    }
    const std::string xml = SaveReportToString(report);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    EXPECT_TRUE(parsed) << m.What << ": " << parsed.description() << " at " << parsed.offset;
    EXPECT_STREQ(doc.document_element().name(), "TfrxReport") << m.What;
}

void ExpectEveryMutantConvertsOrFails(const std::vector<std::uint8_t>& original, int codePage) {
    MutantMaker make(original, static_cast<std::uint32_t>(original.size()));
    for (int i = 0; i < Current().MutantsPerKind; ++i) {
        ExpectConvertsOrFails(make.Truncated(), codePage);
        ExpectConvertsOrFails(make.ByteFlipped(), codePage);
        ExpectConvertsOrFails(make.FieldOverwritten(), codePage);
        ExpectConvertsOrFails(make.BlocksSwapped(), codePage);
    }
}

std::vector<test::CorpusFile> Templates() {
    std::vector<test::CorpusFile> chosen;
    for (const test::CorpusFile& f : test::CorpusFiles())
        if (Current().Sweep || std::find(kTemplates.begin(), kTemplates.end(), f.Name) != kTemplates.end())
            chosen.push_back(f);
    return chosen;
}

TEST(DamagedInputSelection, EveryChosenTemplateIsInTheCorpus) {
    const std::vector<test::CorpusFile> all = test::CorpusFiles();
    if (all.empty()) GTEST_SKIP() << "no corpus beside the checkout";
    for (std::string_view name : kTemplates)
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const auto& f) { return f.Name == name; })) << name;
}

class DamagedInput : public ::testing::TestWithParam<test::CorpusFile> {};

TEST_P(DamagedInput, ConvertsToWellFormedXmlOrFailsWithAnError) {
    const test::CorpusFile& file = GetParam();
    const std::vector<std::uint8_t> original = test::ReadBytes(file.Path);
    ASSERT_GE(original.size(), 8u) << file.Name;
    ExpectEveryMutantConvertsOrFails(original, file.CodePage);
}

std::string TestName(const ::testing::TestParamInfo<test::CorpusFile>& info) {
    return "f" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Templates, DamagedInput, ::testing::ValuesIn(Templates()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DamagedInput);

// What the corpus lacks: cross-tabs with their design memos, and the
// zero-terminated strings of the oldest versions.
test::Fr2Builder CrossTabTemplate(int version) {
    test::Fr2Builder b = test::ReportStream(version);
    test::CrossFields cross = test::Cross({"Sales", "Region+;City", "Year;Month", "Amount+max;Qty+count"});
    cross.ShowGrandTotal = true;
    test::WriteCross(b, cross);
    for (const char* design : {"CellMemoCross1", "RowHeaderMemoCross1", "GrandColumnTotalMemoCross1"}) {
        test::ViewRecordFields memo;
        memo.Name = design;
        memo.Y = 400;
        memo.Width = 60;
        memo.Height = 18;
        memo.Memo = {"[Amount]", "\xD1\xF3\xEC\xEC\xE0"};
        test::WriteMemoRecord(b, memo);
    }
    return b;
}

class DamagedCrossTab : public ::testing::TestWithParam<int> {};

TEST_P(DamagedCrossTab, ConvertsToWellFormedXmlOrFailsWithAnError) {
    const std::vector<std::uint8_t> original = CrossTabTemplate(GetParam()).Data();
    test::TestApplication app;
    AddSalesData(app);
    ConvertOptions options;
    options.Globals = &app;
    TfrxReport report;
    ConvertFR2Report(report, original, options);
    const auto objects = report.AllObjects();
    const auto cross = std::find_if(objects.begin(), objects.end(), [](auto* c) { return frxCast<TfrxDBCrossView>(c); });
    ASSERT_NE(cross, objects.end());
    EXPECT_NE(frxCast<TfrxDBCrossView>(*cross)->DataSet(), nullptr);
    ExpectEveryMutantConvertsOrFails(original, 1251);
}

INSTANTIATE_TEST_SUITE_P(Versions, DamagedCrossTab, ::testing::Values(21, 22, 23, 24, 25));

}  // namespace
}  // namespace frx
