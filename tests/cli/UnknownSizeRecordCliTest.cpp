// A version-23 stream that ends early on a record without a reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/CliProcess.h"
#include "support/Fr2Records.h"
#include "support/TempFolder.h"

namespace frx {
namespace {

namespace fs = std::filesystem;
using test::RunCli;
using test::TempFolder;

// Both tests expect this exact text: convert prints it on the failed line, and dump prints it
// after conversion ended.
const std::string kMessage = "FR2 stream version 23: cannot pass over the \"TfrFooView\" record, its size is unknown";

std::string StreamWithUnknownAddIn() {
    test::Fr2Builder b = test::ReportStream(23);
    // There is no reader for TfrFooView, and in this version-23 stream nothing gives its size, so
    // the conversion has to stop at this record.
    b.Byte(10).FRString("TfrFooView").Byte(0).Bytes("body");
    const auto data = b.Data();
    return {data.begin(), data.end()};
}

TEST(CliUnknownSizeRecord, ConvertNamesTheRecordForTheFailedFile) {
    TempFolder temp;
    const fs::path source = temp.Write("old.frf", StreamWithUnknownAddIn());
    const auto result = RunCli({"convert", source.string()});
    EXPECT_EQ(result.exitCode, 1);
    // The whole output is compared: one failed line and the totals. The exit code is 1.
    EXPECT_EQ(result.out, "failed  " + test::CliSpelling(source) + ": " + kMessage + "\n0 converted, 1 failed\n");
    // A failed file must leave no target behind.
    EXPECT_FALSE(fs::exists(temp.Path() / "old.fr3"));
}

TEST(CliUnknownSizeRecord, DumpShowsTheRecordAndWhyTheConversionEnded) {
    TempFolder temp;
    const fs::path source = temp.Write("old.frf", StreamWithUnknownAddIn());
    const auto result = RunCli({"dump", source.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("add-in TfrFooView  page 0\nconversion ended: " + kMessage + "\n"), std::string::npos)
        << result.out;
}

}  // namespace
}  // namespace frx
