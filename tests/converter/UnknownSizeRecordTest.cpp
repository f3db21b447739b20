// Records without a reader: passed over by their next-record position from
// stream version 24, and the end of the conversion before it.
#include <gtest/gtest.h>

#include <string>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "converter/Fr2Error.h"
#include "fr3model/LineView.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "support/Fr2Records.h"

namespace frx {
namespace {

using test::Fr2Builder;

// The record-type byte, for add-ins the class name, the page index and, from
// version 24, the next-record position; then a body no reader knows.
void WriteOpaqueRecord(Fr2Builder& b, std::uint8_t type, const std::string& className) {
    b.Byte(type);
    // Only add-in records, type 10, carry a class name after the type byte.
    if (type == 10) b.FRString(className);
    b.Byte(0);
    const std::size_t nextAt = b.Size();
    // Reserves the next-record position as 0; it is patched once the body's length is known.
    if (b.Version() >= 24) b.Int(0);
    // The explicit length of 8 keeps the embedded zero byte, which a string built from the literal
    // alone would stop at.
    b.Bytes(std::string("\x04\x00\xFF body", 8));
    // The patched value is the stream size after the body, the offset where the following record
    // begins.
    if (b.Version() >= 24) b.PatchInt(nextAt, static_cast<std::int32_t>(b.Size()));
}

void WriteLine(Fr2Builder& b, const std::string& name) {
    // Writes a type 4 record holding only a name, with its next-record position handled by the
    // begin and end helpers.
    const std::size_t nextAt = test::BeginObjectRecord(b, 4, 0);
    test::ViewRecordFields v;
    v.Name = name;
    test::WriteViewRecord(b, v);
    test::EndObjectRecord(b, nextAt);
}

// Without a next-record position an unreadable record ends the conversion with an Fr2Error; for
// type 10 the message quotes the class name, otherwise it gives the type number.
TEST(UnknownSizeRecord, BeforeVersion24EndsTheConversionNamingTheRecord) {
    const struct {
        int version;
        std::uint8_t type;
        std::string className;
        std::string message;
    } cases[] = {
        {23, 7, "", "FR2 stream version 23: cannot pass over the record of type 7, its size is unknown"},
        {21, 5, "", "FR2 stream version 21: cannot pass over the record of type 5, its size is unknown"},
        {23, 10, "TfrFooView", "FR2 stream version 23: cannot pass over the \"TfrFooView\" record, its size is unknown"},
        {22, 10, "TfrBDEQuery",
         "FR2 stream version 22: cannot pass over the \"TfrBDEQuery\" record, its size is unknown"},
    };
    for (const auto& c : cases) {
        Fr2Builder b = test::ReportStream(c.version);
        WriteLine(b, "Before");
        WriteOpaqueRecord(b, c.type, c.className);
        WriteLine(b, "After");
        TfrxReport report;
        const auto data = b.Data();
        try {
            ConvertFR2Report(report, data, ConvertOptions{});
            // Reached only if no Fr2Error was thrown, which makes that case fail with its expected
            // message.
            ADD_FAILURE() << c.message;
        } catch (const Fr2Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// From version 24 each opaque record is passed over by its next-record position, so reading goes
// on to the line after them.
TEST(UnknownSizeRecord, FromVersion24IsSkippedByItsNextRecordPosition) {
    for (int version : {24, 25}) {
        Fr2Builder b = test::ReportStream(version);
        WriteOpaqueRecord(b, 7, "");
        WriteOpaqueRecord(b, 10, "TfrBDEQuery");
        WriteOpaqueRecord(b, 10, "TfrBDEDatabase");
        WriteOpaqueRecord(b, 10, "TfrFooView");
        WriteLine(b, "After");
        TfrxReport report;
        ConvertLogList log;
        ConvertOptions options;
        options.Log = &log;
        const auto data = b.Data();
        ConvertFR2Report(report, data, options);

        // Only "After" reaches the page: none of the four skipped records adds an object.
        ASSERT_EQ(report.Pages(0)->Objects().size(), 1u) << version;
        auto* line = frxCast<TfrxLineView>(report.Pages(0)->Objects().front());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Name(), "After");
        int skipped = 0;
        for (const RecordLogEntry& e : log.Entries) {
            if (e.Type != 7 && e.Type != 10) continue;
            ++skipped;
            EXPECT_EQ(e.Result, RecordLogEntry::Outcome::Skipped) << e.ClassName;
            EXPECT_TRUE(e.Notes.empty()) << e.ClassName;
        }
        // Four skipped entries show that every opaque record was logged as Skipped, with no notes,
        // rather than dropped from the log.
        EXPECT_EQ(skipped, 4);
    }
}

}  // namespace
}  // namespace frx
