/*
 * Tests the hook that lets the FR3 loader read FR2 streams by converting them.
 * FR2CompatibilityScope installs the hook with a code page for its lifetime. While it is
 * installed, frxLoadThroughFR2Events, LoadReportFromBytes and LoadReportFromFile send a stream
 * whose first byte is below 30 to the converter and leave anything else to the XML reader. Most
 * tests check the hook against a direct ConvertFR2Report of the same bytes by comparing the saved
 * XML. Others cover the error list, the installation rules and how the handler tracks the report
 * it converted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "converter/Convert.h"
#include "converter/FR2Compatibility.h"
#include "fr3model/DataPageRule.h"
#include "fr3model/FR2Events.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportLoading.h"
#include "fr3xml/ReportSaving.h"
#include "support/Corpus.h"
#include "support/Fr2Records.h"
#include "support/TempFolder.h"

namespace frx {
namespace {

constexpr double kFixedNow = 45000.25;

// Every report gets kFixedNow through its second constructor argument, so reports made by separate
// calls are built alike and their saved text can be compared.
std::unique_ptr<TfrxReport> NewReport() {
    return std::make_unique<TfrxReport>(nullptr, [] { return kFixedNow; });
}

ConvertOptions Cp1251() {
    ConvertOptions options;
    options.AnsiCodePage = 1251;
    return options;
}

// A report page with a memo, and a variable: enough that a conversion shows.
// With `database`, a database follows the memo on the page; loading moves it
// onto the data page.
std::vector<std::uint8_t> SmallTemplate(bool database = false) {
    test::Fr2Builder b = test::ReportStream(25);
    test::ViewRecordFields memo;
    memo.Name = "Memo1";
    memo.Width = 100;
    memo.Height = 20;
    // The memo text is stored as single bytes, so how it reads after conversion depends on the
    // code page in use, as the tests below check.
    memo.Memo = {"\xC8\xF2\xEE\xE3\xEE [Total]"};
    test::MemoBodyFields body;
    body.Charset = 1;  // the system's code page
    test::WriteMemoRecord(b, memo, body);
    if (database) {
        // The record opened here is closed by EndObjectRecord with the position it returned, so
        // what is written in between belongs to the database.
        const std::size_t nextAt = test::BeginAddInRecord(b, "TfrADODatabase", 0);
        // Base1 reuses the memo's view fields with the text cleared.
        memo.Name = "Base1";
        memo.Memo.clear();
        test::WriteViewRecord(b, memo);
        b.CountedString("Provider=x").Byte(1).Byte(0);  // database name, login prompt, not connected
        test::EndObjectRecord(b, nextAt);
    }
    // The dictionary in the new layout: the 0xFFFF word, then two variables, a Totals category and
    // Total with the value 2+3.
    b.Byte(254).Word(0xFFFF).Int(2).CountedString(" Totals").CountedString("");
    b.CountedString("Total").CountedString("2+3");
    b.Int(0).Int(0);  // no aliases, no further list
    b.Byte(253);
    return b.Data();
}

TEST(FR2LoadingHook, AnFR2StreamLoadsAsTheSameReportAsItsConversion) {
    const auto bytes = SmallTemplate();
    auto converted = NewReport();
    ConvertFR2Report(*converted, bytes, Cp1251());

    FR2CompatibilityScope compatibility(Cp1251());
    auto loaded = NewReport();
    loaded->Add<TfrxReportPage>();  // loading replaces what was there
    ASSERT_TRUE(frxLoadThroughFR2Events(*loaded, bytes));
    // The saved XML is compared whole, so any difference between loading through the hook and
    // converting directly fails here. The search then checks that the memo was decoded with code
    // page 1251.
    EXPECT_EQ(SaveReportToString(*loaded), SaveReportToString(*converted));
    EXPECT_NE(SaveReportToString(*loaded).find("Итого [Total]"), std::string::npos);
}

TEST(FR2LoadingHook, LoadingAnFR2FileGivesItsConversionPlusTheDataPage) {
    const auto bytes = SmallTemplate(true);
    auto converted = NewReport();
    ConvertFR2Report(*converted, bytes, Cp1251());
    const std::string plain = SaveReportToString(*converted);
    frxEnsureDataPage(*converted);
    const std::string expected = SaveReportToString(*converted);
    // frxEnsureDataPage must change the saved report; otherwise the comparison below could not
    // show that the data page was added.
    ASSERT_NE(expected, plain);

    const test::TempFolder folder;
    const auto path = folder.Write("small.frf", std::string(bytes.begin(), bytes.end()));
    FR2CompatibilityScope compatibility(Cp1251());
    auto loaded = NewReport();
    loaded->Add<TfrxReportPage>();  // loading replaces what was there
    // The .frf file goes through the ordinary file loader, which reaches the converter through the
    // installed hook. The expected text shows that the data page is added as well.
    ASSERT_TRUE(LoadReportFromFile(*loaded, path, true));
    EXPECT_TRUE(loaded->Errors.empty()) << ::testing::PrintToString(loaded->Errors);
    EXPECT_EQ(SaveReportToString(*loaded), expected);
    // The data page comes first and holds the database, no longer on the report page.
    auto* dataPage = frxCast<TfrxDataPage>(loaded->Pages(0));
    ASSERT_NE(dataPage, nullptr);
    ASSERT_EQ(dataPage->Objects().size(), 1u);
    EXPECT_EQ(dataPage->Objects()[0]->Name(), "Base1");
    EXPECT_EQ(dataPage->Objects()[0]->Left(), 60);
    ASSERT_EQ(loaded->PagesCount(), 2u);
    EXPECT_FALSE(loaded->Pages(1)->FindObject("Base1"));
    EXPECT_TRUE(loaded->Pages(1)->FindObject("Memo1"));
}

// With the hook installed, what it declines is read as XML: an empty stream and
// one starting with a byte of 30 or more fail as XML would, an XML document loads.
TEST(FR2LoadingHook, DeclinedStreamsGoToTheXmlReader) {
    TfrxReport source;
    source.Add<TfrxReportPage>().Add<TfrxMemoView>().SetName("Memo1");
    const std::string document = SaveReportToString(source);
    struct Case {
        std::string Bytes;
        bool Loaded;
    };
    // The second case starts with 0x1E, which is 30, so it is declined whatever follows. A UTF-8
    // byte-order mark before the document still loads as XML.
    const Case cases[] = {
        {"", false},
        {std::string(1, '\x1E') + "\x19\x00\x00", false},
        {"\x7F", false},
        {document, true},
        {"\xEF\xBB\xBF" + document, true},
    };
    FR2CompatibilityScope compatibility(Cp1251());
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.Bytes.substr(0, 8)));
        auto report = NewReport();
        EXPECT_EQ(LoadReportFromBytes(*report, k.Bytes), k.Loaded);
        if (k.Loaded) {
            EXPECT_TRUE(report->Errors.empty()) << ::testing::PrintToString(report->Errors);
            EXPECT_TRUE(report->FindObject("Memo1"));
        } else {
            EXPECT_EQ(report->Errors, std::vector<std::string>{"Invalid file format"});
        }
    }
    // Below 30 the converter has it, with its own messages.
    auto report = NewReport();
    // 0x1D is 29, so the converter takes this stream and fails on its short length with a message
    // of its own.
    EXPECT_FALSE(LoadReportFromBytes(*report, std::string("\x1D\x00", 2)));
    ASSERT_EQ(report->Errors.size(), 1u);
    EXPECT_NE(report->Errors[0], "Invalid file format");
}

TEST(FR2LoadingHook, CorpusTemplatesLoadAsTheirConversions) {
    const auto files = test::CorpusFiles();
    // The test is skipped when the corpus is absent, instead of failing.
    if (files.empty()) GTEST_SKIP() << "no corpus beside the checkout";
    for (const test::CorpusFile& file : files) {
        ConvertOptions options;
        options.AnsiCodePage = file.CodePage;
        const auto bytes = test::ReadBytes(file.Path);
        auto converted = NewReport();
        std::string expected;
        // Failures are turned into text, so a corpus file that the converter rejects passes only
        // if loading through the hook fails with the same message.
        try {
            ConvertFR2Report(*converted, bytes, options);
            expected = SaveReportToString(*converted);
        } catch (const std::exception& e) {
            expected = std::string("error: ") + e.what();
        }
        FR2CompatibilityScope compatibility(options);
        auto loaded = NewReport();
        std::string actual;
        try {
            EXPECT_TRUE(frxLoadThroughFR2Events(*loaded, bytes)) << file.Name;
            actual = SaveReportToString(*loaded);
        } catch (const std::exception& e) {
            actual = std::string("error: ") + e.what();
        }
        EXPECT_EQ(actual, expected) << file.Name;
    }
}

TEST(FR2LoadingHook, OnlyAStreamStartingBelow30IsConverted) {
    struct Case {
        std::vector<std::uint8_t> Bytes;
        bool Converted;
    };
    const std::string xml = "<?xml version=\"1.0\"?>";
    const Case cases[] = {
        {{}, false},
        {{30, 0, 0, 0}, false},
        {{0xEF, 0xBB, 0xBF, '<'}, false},
        {{xml.begin(), xml.end()}, false},
        {SmallTemplate(), true},
    };
    FR2CompatibilityScope compatibility(Cp1251());
    for (const Case& k : cases) {
        auto report = NewReport();
        report->Add<TfrxReportPage>();
        EXPECT_EQ(frxLoadThroughFR2Events(*report, k.Bytes), k.Converted) << k.Bytes.size() << " bytes";
        // Declined streams leave the report to its own reading, untouched.
        if (!k.Converted) {
            // The page added before loading is still the only one.
            EXPECT_EQ(report->PagesCount(), 1u);
        }
    }
}

TEST(FR2LoadingHook, TheLoadingsCodePageAppliesAndRecoveredRecordsAreListedInErrors) {
    test::Fr2Builder b = test::ReportStream(25);
    // badAt is the size before the bad record is written, so it equals that record's offset, which
    // the error message must report.
    const std::size_t badAt = b.Size();
    test::EndObjectRecord(b, test::BeginObjectRecord(b, 7, 3));  // an object on page 3, which does not exist
    test::ViewRecordFields memo;
    memo.Name = "Memo1";
    memo.Memo = {"\xC8\xF2\xEE\xE3\xEE"};
    test::MemoBodyFields body;
    body.Charset = 1;  // the system's code page
    test::WriteMemoRecord(b, memo, body);
    b.Byte(253);
    const auto data = b.Data();
    const std::string bytes(data.begin(), data.end());

    ConvertOptions western;
    western.AnsiCodePage = 1252;
    // The scope's code page is 1252 while the first loading passes 1251. The first load must
    // decode the memo with 1251, and the second, given no page, with 1252.
    FR2CompatibilityScope compatibility(western);
    auto report = NewReport();
    ASSERT_TRUE(LoadReportFromBytes(*report, bytes, 1251));
    EXPECT_NE(SaveReportToString(*report).find("Итого"), std::string::npos) << "decoded with the loading's page";
    ASSERT_EQ(report->Errors.size(), 1u);
    // rfind from position 0 can only match at the start, so this checks that the message begins
    // with the record number, offset and type.
    EXPECT_EQ(report->Errors[0].rfind("record 2 at offset " + std::to_string(badAt) + " (type 7): ", 0), 0u)
        << report->Errors[0];

    ASSERT_TRUE(LoadReportFromBytes(*report, bytes));
    EXPECT_EQ(SaveReportToString(*report).find("Итого"), std::string::npos) << "no page given: the hook's own";
    EXPECT_EQ(report->Errors.size(), 1u) << "a second loading starts a fresh list";
}

TEST(FR2LoadingHook, ConversionErrorsReachTheLoadingCaller) {
    FR2CompatibilityScope compatibility(Cp1251());
    auto report = NewReport();
    const std::vector<std::uint8_t> truncated{25, 0};  // a version byte and half a header
    EXPECT_THROW(frxLoadThroughFR2Events(*report, truncated), std::exception);
    const std::vector<std::uint8_t> badRecord = [] {
        test::Fr2Builder b = test::StreamHeader(25);
        // An unknown record type 100 follows the header directly. The expected message puts it at
        // offset 9, which is the size of what StreamHeader wrote.
        b.Byte(100);
        return b.Data();
    }();
    try {
        frxLoadThroughFR2Events(*report, badRecord);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // EXPECT_STREQ compares the whole text, so the exception passes through
        // frxLoadThroughFR2Events with its message intact.
        EXPECT_STREQ(e.what(), "Error in frf file: record 1 (type 100) at offset 9 has an unknown type");
    }
}

TEST(FR2LoadingHook, InstalledOnceWithTheFR2FilePattern) {
    {
        FR2CompatibilityScope compatibility(Cp1251());
        ASSERT_TRUE(frxFR2Events());
        EXPECT_EQ(frxFR2Events()->Filter, "*.frf");
        // Installing a second time while a scope is active is a logic error, and the file-type
        // caption gains the *.frf pattern.
        EXPECT_THROW(InitFR2Compatibility(Cp1251()), std::logic_error);
        EXPECT_EQ(frxReportFileTypeCaption(), "Report (*.fr3 *.frf)");
    }
    // Leaving the scope uninstalls the hook.
    EXPECT_FALSE(frxFR2Events());
}

TEST(FR2LoadingHook, TheHandlerKeepsTheReportItConvertedIntoUntilItIsDestroyed) {
    // The handler is used directly here, without being installed. CurrentReport follows the report
    // it last converted. A declined load or forgetting another report leaves it as it is, and
    // forgetting that report clears it.
    TfrxFR2EventsNew handler(Cp1251());
    auto first = NewReport();
    auto second = NewReport();
    const auto bytes = SmallTemplate();
    EXPECT_EQ(handler.CurrentReport(), nullptr);
    ASSERT_TRUE(handler.LoadFR2Report(*first, bytes));
    EXPECT_EQ(handler.CurrentReport(), first.get());
    EXPECT_FALSE(handler.LoadFR2Report(*second, {}));
    EXPECT_EQ(handler.CurrentReport(), first.get()) << "a declined stream changes nothing";
    handler.ForgetReport(*second);
    EXPECT_EQ(handler.CurrentReport(), first.get());
    handler.ForgetReport(*first);
    EXPECT_EQ(handler.CurrentReport(), nullptr);

    // Installed, the handler hears of a destroyed report through the hooks.
    FR2CompatibilityScope compatibility(Cp1251());
    ASSERT_TRUE(frxLoadThroughFR2Events(*second, bytes));
    second.reset();  // must not leave a dangling current report behind
}

}  // namespace
}  // namespace frx
