/*
 * Feeds hand-built FR2 streams to ConvertFR2Report with a ConvertLogList attached, then checks the
 * log it fills. The log holds one entry per record, with the record's stream offset, type,
 * outcome, created objects and a flag on the record inside which a strict conversion threw. Each
 * expected offset is taken from the builder's Size() just before that record is written.
 */
#include <gtest/gtest.h>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "fr3model/Report.h"
#include "support/Fr2Builder.h"
#include "support/Fr2Records.h"

namespace frx {
namespace {

using test::Fr2Builder;

TEST(ConvertLog, ListsEveryRecordWithItsOutcome) {
    Fr2Builder b(25);
    b.Byte(25).Word(0).Word(0).FRString("x");
    const std::size_t pageAt = b.Size();
    // Page record; the test expects it logged as landscape, with a first margin of 10 and one
    // created page named Main.
    b.Byte(255).Int(9).Int(2100).Int(2970).Int(36).Int(36).Int(36).Int(36).Byte(1).Int(7);
    b.Word(0).Word(0).Int(0).Int(0).Byte(0).CountedString("Main").Byte(1).CountedString("").Int(0);
    b.Int(0).Int(0).Int(0).Int(0).Byte(0);
    const std::size_t skippedAt = b.Size();
    // This record names a class the converter does not know, and it is expected to be logged as
    // Skipped on page 0 rather than as a failure.
    b.Byte(10).FRString("TfrUnknownView").Byte(0);
    // The int written here is a placeholder. After the body it is patched with the builder's size,
    // which is the stream position where the record ends, so the reader can jump over a body it
    // cannot parse.
    std::size_t offsetAt = b.Size();
    b.Int(0).Bytes("body");
    b.PatchInt(offsetAt, static_cast<std::int32_t>(b.Size()));
    const std::size_t badAt = b.Size();
    // Its entry is an Error, yet a fourth entry follows, so the conversion goes on from this
    // record's patched end position.
    b.Byte(7).Byte(3);  // no page 3
    offsetAt = b.Size();
    b.Int(0);
    b.PatchInt(offsetAt, static_cast<std::int32_t>(b.Size()));
    b.Byte(253);

    ConvertLogList log;
    ConvertOptions options;
    options.Log = &log;
    TfrxReport report;
    const auto data = b.Data();
    ConvertFR2Report(report, data, options);

    // Four entries: the page, the skipped record, the failed record and the closing 253 byte. The
    // header before pageAt gets no entry, because entry 0 sits at pageAt.
    ASSERT_EQ(log.Entries.size(), 4u);
    const RecordLogEntry& page = log.Entries[0];
    EXPECT_EQ(page.Offset, pageAt);
    EXPECT_EQ(page.Type, 255);
    ASSERT_TRUE(page.HasPage);
    EXPECT_TRUE(page.Page.Landscape);
    EXPECT_EQ(page.Page.Margins[0], 10);
    EXPECT_EQ(page.Created, (std::vector<std::string>{"TfrxReportPage Main"}));

    const RecordLogEntry& skipped = log.Entries[1];
    EXPECT_EQ(skipped.Offset, skippedAt);
    EXPECT_EQ(skipped.ClassName, "TfrUnknownView");
    EXPECT_EQ(skipped.PageIndex, 0);
    EXPECT_EQ(skipped.Result, RecordLogEntry::Outcome::Skipped);

    const RecordLogEntry& bad = log.Entries[2];
    EXPECT_EQ(bad.Offset, badAt);
    EXPECT_EQ(bad.Result, RecordLogEntry::Outcome::Error);
    EXPECT_FALSE(bad.Error.empty());

    EXPECT_EQ(log.Entries[3].Type, 253);
}

// The strict conversion stops inside a record: its entry says so, no other does.
TEST(ConvertLog, MarksTheRecordInWhichTheConversionEnded) {
    // Each case names the offset of the one record whose entry must carry EndedConversion.
    struct Case {
        const char* Name;
        Fr2Builder Stream;
        std::size_t EndedAt;  // SIZE_MAX: the conversion ends normally
    };
    std::vector<Case> cases;
    {
        Fr2Builder b = test::ReportStream(25);
        const std::size_t at = b.Size();
        // Record type 100 is written with nothing after it; the strict conversion is expected to
        // throw, with this record's entry last.
        b.Byte(100);
        cases.push_back({"unknown record type", std::move(b), at});
    }
    {
        Fr2Builder b = test::StreamHeader(25);
        const std::size_t at = b.Size();
        // Only the type byte and one int of a page record follow the header, so reading runs out
        // inside that record.
        b.Byte(255).Int(9);
        cases.push_back({"page record cut short", std::move(b), at});
    }
    {
        Fr2Builder b = test::ReportStream(25);
        b.Byte(253);
        // This stream ends with 253 and is expected not to throw, so no entry may be marked.
        cases.push_back({"sound stream", std::move(b), SIZE_MAX});
    }
    for (const Case& k : cases) {
        ConvertLogList log;
        ConvertOptions options;
        options.Log = &log;
        TfrxReport report;
        const auto data = k.Stream.Data();
        bool failed = false;
        try {
            ConvertFR2Report(report, data, options);
        } catch (const std::exception&) {
            failed = true;
        }
        // A throw is expected exactly when the case names an end offset.
        EXPECT_EQ(failed, k.EndedAt != SIZE_MAX) << k.Name;
        ASSERT_FALSE(log.Entries.empty()) << k.Name;
        // Every entry is checked, so a second marked entry fails as well as a missing mark.
        for (const RecordLogEntry& e : log.Entries)
            EXPECT_EQ(e.EndedConversion, e.Offset == k.EndedAt) << k.Name << " @" << e.Offset;
        // With SIZE_MAX no offset matches, so in that case this checks that the last entry is
        // unmarked and nothing threw.
        EXPECT_EQ(log.Entries.back().Offset == k.EndedAt, failed) << k.Name;
    }
}

}  // namespace
}  // namespace frx
