// How a conversion ends on a stream that is not whole: cut short inside a
// record, without pages, of a version this tool does not read, or with record
// framing that cannot be followed. Each fails with a message that names where,
// unless the caller asks to salvage what can be read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "converter/Convert.h"
#include "fr3model/Report.h"
#include "support/Fr2Builder.h"
#include "support/Fr2Records.h"

namespace frx {
namespace {

using test::Fr2Builder;

struct Result {
    std::string Error;  // empty when converted
    ConvertOutcome Outcome;
    std::size_t Objects = 0;
};

// Catches any std::exception, so a failed conversion yields its message in Error; Objects is
// counted either way, from whatever the report holds after the conversion returned or threw.
Result Convert(const std::vector<std::uint8_t>& bytes, bool salvage = false) {
    ConvertOptions options;
    options.Salvage = salvage;
    TfrxReport report;
    Result r;
    try {
        r.Outcome = ConvertFR2Report(report, bytes, options);
    } catch (const std::exception& e) {
        r.Error = e.what();
    }
    r.Objects = report.AllObjects().size();
    return r;
}

// Takes the bytes by value and truncates the copy to the first size bytes, leaving the caller's
// stream whole.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

test::ViewRecordFields Memo(const std::string& name) {
    test::ViewRecordFields v;
    v.Name = name;
    v.Width = 100;
    v.Height = 20;
    v.Memo = {"text"};
    return v;
}

TEST(StreamVersion, OutsideTheReadVersionsFailsAtOnceNamingIt) {
    for (const int version : {0, 20, 26, 31, 255}) {
        std::vector<std::uint8_t> bytes = test::ReportStream(25).Data();
        // Byte 0 is overwritten with each version outside 21 to 25, and the rejection names that
        // value, e.g. 20 gives "stream version 20 is not ...".
        bytes[0] = static_cast<std::uint8_t>(version);
        EXPECT_EQ(Convert(bytes).Error, "stream version " + std::to_string(version) +
                                            " is not an FR2 version this tool reads (21\u201325)");
    }
    for (const int version : {21, 22, 23, 24, 25}) EXPECT_EQ(Convert(test::ReportStream(version).Data()).Error, "");
}

TEST(StreamEnd, AStreamWithoutPagesFails) {
    const std::vector<std::uint8_t> headerOnly = test::StreamHeader(25).Data();
    EXPECT_EQ(Convert(headerOnly).Error, "no pages: cut short or not an FR2 template");
    // With salvage the same message moves from Error into Outcome.Damage and the call returns
    // normally.
    const Result salvaged = Convert(headerOnly, true);
    EXPECT_EQ(salvaged.Error, "");
    EXPECT_EQ(salvaged.Outcome.Damage, std::vector<std::string>{"no pages: cut short or not an FR2 template"});
    // The eight bytes of an empty version-25 header.
    EXPECT_EQ(Convert({0x19, 0, 0, 0, 0, 0, 0, 0}).Error, "no pages: cut short or not an FR2 template");
}

TEST(StreamEnd, EmptyOrCutHeaderFails) {
    EXPECT_EQ(Convert({}).Error, "cut short at offset 0 inside the stream header");
    // The reported offset is where reading ran out: 0 for an empty stream, 3 for three bytes.
    EXPECT_EQ(Convert({0x19, 0, 0}).Error, "cut short at offset 3 inside the stream header");
}

// Both framings: below version 24 only a failed read shows the cut; from 24 the
// next-record position lies beyond the end even when the reader got its fields.
TEST(StreamEnd, CutInsideAnObjectRecordFailsNamingItUnlessSalvaging) {
    // Record 1 is the page, so First is record 2 and Second record 3; the message names record 3
    // at the offset where the cut falls.
    for (const int version : {22, 25}) {
        SCOPED_TRACE(version);
        Fr2Builder b = test::ReportStream(version);
        test::WriteMemoRecord(b, Memo("First"));
        const std::size_t secondAt = b.Size();
        test::WriteMemoRecord(b, Memo("Second"));
        const std::vector<std::uint8_t> whole = b.Data();
        ASSERT_EQ(Convert(whole).Error, "");
        // Cutting exactly where Second begins leaves a stream of whole records, which converts
        // without error.
        EXPECT_EQ(Convert(Cut(whole, secondAt)).Error, "") << "a cut on a record boundary";

        // Cuts one byte in, nine bytes in and one byte short of the end all fall inside Second.
        for (const std::size_t cut : {secondAt + 1, secondAt + 9, whole.size() - 1}) {
            const std::string message =
                "cut short at offset " + std::to_string(cut) + " inside record 3 (type 0)";
            EXPECT_EQ(Convert(Cut(whole, cut)).Error, message);
            const Result salvaged = Convert(Cut(whole, cut), true);
            EXPECT_EQ(salvaged.Error, "");
            EXPECT_EQ(salvaged.Outcome.Damage, std::vector<std::string>{message});
            // Salvaging a cut record keeps at least the objects the boundary cut yields.
            EXPECT_GE(salvaged.Objects, Convert(Cut(whole, secondAt)).Objects);
        }
    }
}

TEST(StreamEnd, CutInsideAPageRecordFailsEvenWhenSalvaging) {
    const std::vector<std::uint8_t> whole = test::ReportStream(25).Data();
    const std::size_t pageAt = test::StreamHeader(25).Size();
    const std::string message = "cut short at offset " + std::to_string(pageAt + 5) + " inside record 1 (type 255)";
    EXPECT_EQ(Convert(Cut(whole, pageAt + 5)).Error, message);
    // A cut inside the page record fails with the same message whether or not salvage is asked
    // for.
    EXPECT_EQ(Convert(Cut(whole, pageAt + 5), true).Error, message);
}

TEST(StreamEnd, NextRecordPositionBeyondTheEndIsACut) {
    Fr2Builder b = test::ReportStream(25);
    const std::size_t nextAt = test::BeginObjectRecord(b, 0, 0);
    test::WriteViewRecord(b, Memo("Memo1"));
    test::WriteMemoBody(b);
    // Points the next record four bytes past the end while the fields themselves were read whole;
    // the reported offset is the stream's length, not the claimed position.
    b.PatchInt(nextAt, static_cast<std::int32_t>(b.Size() + 4));
    EXPECT_EQ(Convert(b.Data()).Error, "cut short at offset " + std::to_string(b.Size()) + " inside record 2 (type 0)");
}

TEST(FrfError, NamesTheOffsetAndTheRecord) {
    Fr2Builder unknownType = test::ReportStream(25);
    const std::size_t typeAt = unknownType.Size();
    // Type byte 100 is written right after the page record; the message names the offset where
    // that byte sits.
    unknownType.Byte(100);
    EXPECT_EQ(Convert(unknownType.Data()).Error,
              "Error in frf file: record 2 (type 100) at offset " + std::to_string(typeAt) + " has an unknown type");

    Fr2Builder backwards = test::ReportStream(25);
    const std::size_t recordAt = backwards.Size();
    const std::size_t nextAt = test::BeginObjectRecord(backwards, 0, 0);
    test::WriteViewRecord(backwards, Memo("Memo1"));
    test::WriteMemoBody(backwards);
    // A next-record position of 3 lies before this record's own start, and the message quotes that
    // value.
    backwards.PatchInt(nextAt, 3);
    EXPECT_EQ(Convert(backwards.Data()).Error, "Error in frf file: record 2 (type 0) at offset " +
                                                   std::to_string(recordAt) +
                                                   " gives the next record's position as 3");
}

}  // namespace
}  // namespace frx
