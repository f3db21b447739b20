// The dump command and recovered record errors shown as warnings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/CliProcess.h"
#include "support/Fr2Builder.h"
#include "support/Fr2Records.h"
#include "support/TempFolder.h"

namespace frx {
namespace {

namespace fs = std::filesystem;
using test::Fr2Builder;
using test::RunCli;
using test::TempFolder;

// A version-25 stream with one page, a record on a page that does not exist
// (recovered from), and an add-in record that has no reader (skipped).
std::string StreamWithRecoveredError() {
    Fr2Builder b(25);
    b.Byte(25).Word(0).Word(0).FRString("\x01");
    b.Byte(255).Int(9).Int(2100).Int(2970).Int(0).Int(0).Int(0).Int(0).Byte(0).Int(7);
    b.Word(0).Word(0).Int(0).Int(0).Byte(0).CountedString("Main").Byte(1).CountedString("").Int(0);
    b.Int(0).Int(0).Int(0).Int(0).Byte(0);
    b.Byte(7).Byte(5);  // page 5 does not exist
    std::size_t at = b.Size();
    // The placeholder position is patched with the size right after it, so the next record starts
    // immediately past this field.
    b.Int(0).PatchInt(at, static_cast<std::int32_t>(b.Size()));
    b.Byte(10).FRString("TfrNoSuchView").Byte(0);
    at = b.Size();
    // Here the position is patched after the body bytes, so the record loop can seek past xyz
    // without a reader.
    b.Int(0).Bytes("xyz").PatchInt(at, static_cast<std::int32_t>(b.Size()));
    const auto data = b.Data();
    return {data.begin(), data.end()};
}

TEST(CliDump, ListsEveryRecordWithItsOutcome) {
    TempFolder temp;
    const fs::path source = temp.Write("a.frf", StreamWithRecoveredError());
    // dump reports on stdout, so failures print out, while the exit check prints err.
    const auto result = RunCli({"dump", source.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("@9  page  -> TfrxReportPage Main\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("page 5  error: "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("add-in TfrNoSuchView  page 0  skipped: no reader for this record"), std::string::npos)
        << result.out;
    // There are three records: the page, the record on page 5 that fails, and the add-in that is
    // skipped. The summary counts all three.
    EXPECT_NE(result.out.find("3 records, 1 skipped, 1 with errors\n"), std::string::npos) << result.out;
}

// What the passes noted comes after the records, under its own heading, and is not
// counted as a record.
TEST(CliDump, PassNotesFollowTheRecords) {
    Fr2Builder b = test::ReportStream(25);
    test::ViewRecordFields memo;
    memo.Name = "Loose";
    memo.Width = 50;
    memo.Height = 10;
    // The memo is written with no band around it, which makes the pass over the report note that
    // it lies outside every band.
    test::WriteMemoRecord(b, memo);
    const auto data = b.Data();
    TempFolder temp;
    const fs::path source = temp.Write("loose.frf", std::string(data.begin(), data.end()));
    const auto result = RunCli({"dump", source.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("  after reading: passes over the report\n    note: Loose lies outside every band"),
              std::string::npos)
        << result.out;
    // Two records, the page and the memo: the pass note is not counted. The leading newline makes
    // the match a whole line, so 12 records would not match.
    EXPECT_NE(result.out.find("\n2 records, 0 skipped, 0 with errors\n"), std::string::npos) << result.out;
}

TEST(CliDump, NeedsExactlyOneFile) {
    // Exit code 2 means bad usage: no file, two files, or an -o option given to dump.
    EXPECT_EQ(RunCli({"dump"}).exitCode, 2);
    EXPECT_EQ(RunCli({"dump", "a.frf", "b.frf"}).exitCode, 2);
    EXPECT_EQ(RunCli({"dump", "a.frf", "-o", "x"}).exitCode, 2);
}

TEST(CliDump, BrokenFileShowsWhereTheConversionEnded) {
    TempFolder temp;
    // A ten-byte stream the reader fails on. The dump still prints where the conversion ended and
    // exits with 1.
    const fs::path source = temp.Write("b.frf", std::string("\x19\x00\x00\x00\x00\x01\x00\x01\x00\x64", 10));
    const auto result = RunCli({"dump", source.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("conversion ended: Error in frf file"), std::string::npos) << result.out;
}

TEST(CliConvert, RecoveredErrorsAreWarningsUnderAConvertedFile) {
    TempFolder temp;
    const fs::path source = temp.Write("a.frf", StreamWithRecoveredError());
    const auto result = RunCli({"convert", source.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The ok line spells both paths as the program prints them. The first warning under it belongs
    // to record 2, the one on the missing page.
    const std::string expectedStart = "ok      " + test::CliSpelling(source) + " -> " + test::CliSpelling(temp.Path() / "a.fr3") +
                                      "\n  warning: record 2 at offset ";
    // rfind at position 0 works as a starts-with test: the output must begin with this text.
    EXPECT_EQ(result.out.rfind(expectedStart, 0), 0u) << result.out;
    EXPECT_NE(result.out.find("1 converted, 0 failed\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(temp.Path() / "a.fr3"));
}

}  // namespace
}  // namespace frx
