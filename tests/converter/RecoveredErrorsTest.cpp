// The command line keeps only what a conversion recovered from; a log chained
// behind it still receives every entry whole, notes included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/Convert.h"
#include "converter/PassLog.h"
#include "converter/RecoveredErrors.h"
#include "fr3model/Report.h"
#include "support/Fr2Records.h"

namespace frx {
namespace {

std::vector<std::string> PassNotes(const ConvertLogList& log) {
    for (const RecordLogEntry& e : log.Entries)
        if (e.Type == kPassesLogType) return e.Notes;
    return {};
}

TEST(RecoveredErrors, ChainedLogReceivesTheNotes) {
    test::Fr2Builder b = test::ReportStream(25);
    test::ViewRecordFields memo;
    memo.Name = "Loose";
    memo.Width = 50;
    memo.Height = 10;
    test::WriteMemoRecord(b, memo);

    ConvertLogList kept;
    RecoveredErrors chained(&kept);
    RecoveredErrors alone;
    EXPECT_TRUE(chained.KeepsNotes());
    EXPECT_FALSE(alone.KeepsNotes());
    for (RecoveredErrors* log : {&chained, &alone}) {
        ConvertOptions options;
        options.Log = log;
        TfrxReport report;
        ConvertFR2Report(report, b.Data(), options);
        EXPECT_TRUE(log->Lines.empty());
    }
    ASSERT_EQ(PassNotes(kept).size(), 1u);
    EXPECT_EQ(PassNotes(kept)[0], "Loose lies outside every band and stays on page Page1");
}

}  // namespace
}  // namespace frx
