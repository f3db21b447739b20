// Each conversion has a state of its own: one started while another is reading
// changes nothing in the other.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "support/Fr2Records.h"

namespace frx {
namespace {

using test::Fr2Builder;

// Height is fixed at 20; name, position and width are given by the caller.
test::ViewRecordFields View(const std::string& name, std::int32_t x, std::int32_t y, std::int32_t width) {
    test::ViewRecordFields v;
    v.Name = name;
    v.X = x;
    v.Y = y;
    v.Width = width;
    v.Height = 20;
    return v;
}

void WriteMemo(Fr2Builder& b, const std::string& name, std::int32_t x, std::int32_t y, const std::string& text) {
    test::ViewRecordFields v = View(name, x, y, 80);
    v.Memo = {text};
    v.Script = {"Visible := True;"};
    test::WriteMemoRecord(b, v);
}

// A version-25 band record; the child band is linked after reading.
void WriteBand(Fr2Builder& b, const std::string& name, std::uint16_t type, std::int32_t y, const std::string& child) {
    // BeginObjectRecord returns a position in the stream that EndObjectRecord fills in once the
    // body is written.
    const std::size_t nextAt = test::BeginObjectRecord(b, 2, 0);
    test::ViewRecordFields v = View(name, 0, y, 700);
    v.FrameTyp = type;
    test::WriteViewRecord(b, v);
    // The child band is named here, while More is written after Data, so the link can only be made
    // once all records have been read.
    b.CountedString(child).Int(1).Int(0).Int(0).Int(0).CountedString("");
    test::EndObjectRecord(b, nextAt);
}

Fr2Builder OuterStream() {
    Fr2Builder b = test::StreamHeader(25);
    test::WriteReportPage(b, "Outer", {36, 36, 36, 36});
    WriteBand(b, "Data", 5, 100, "More");
    WriteBand(b, "More", 21, 200, "");
    WriteMemo(b, "Amount", 60, 110, "[Price]");
    b.Byte(254).Word(0xFFFF).Int(1).CountedString("Total").CountedString("1 + 2").Int(0).Int(0);
    return b;
}

// Another version with other string layouts and no names.
Fr2Builder InnerStream() {
    Fr2Builder b = test::StreamHeader(22);
    test::WriteReportPage(b, "", {72, 72, 72, 72});
    WriteMemo(b, "", 300, 300, "inner");
    WriteMemo(b, "", 310, 320, "text");
    return b;
}

ConvertOptions FixedClock() {
    ConvertOptions options;
    // A fixed clock makes two conversions of one stream save identical text, whenever each one
    // runs.
    options.Clock = [] { return 45000.0; };
    return options;
}

std::string ConvertAlone(const Fr2Builder& b, const ConvertOptions& options) {
    TfrxReport report;
    const auto data = b.Data();
    // Each call converts into a report of its own, so results depend only on the stream and the
    // options.
    ConvertFR2Report(report, data, options);
    return SaveReportToString(report);
}

class CallbackLog : public ConvertLog {
public:
    explicit CallbackLog(std::function<void()> onRecord) : FOnRecord(std::move(onRecord)) {}
    // Called for each record logged, which lets the test start a conversion in the middle of
    // another.
    void Record(const RecordLogEntry&) override { FOnRecord(); }

private:
    std::function<void()> FOnRecord;
};

TEST(NestedConversion, LeavesTheConversionItInterruptsAlone) {
    const Fr2Builder outer = OuterStream();
    const Fr2Builder inner = InnerStream();
    const std::string outerAlone = ConvertAlone(outer, FixedClock());
    const std::string innerAlone = ConvertAlone(inner, FixedClock());
    ASSERT_NE(outerAlone.find("Child=\"More\""), std::string::npos);  // a linked child band

    std::vector<std::string> innerResults;
    // Each inner conversion has its own report and options; only the log callback ties it to the
    // outer conversion.
    CallbackLog log([&] { innerResults.push_back(ConvertAlone(inner, FixedClock())); });
    ConvertOptions options = FixedClock();
    options.Log = &log;
    // After every record of the outer stream, the inner one is converted whole.
    EXPECT_EQ(ConvertAlone(outer, options), outerAlone);
    // One inner result per outer log record, at least five of them. Each must match the inner
    // stream converted alone, just as the outer result matched its own.
    ASSERT_GE(innerResults.size(), 5u);
    for (const std::string& result : innerResults) EXPECT_EQ(result, innerAlone);
}

}  // namespace
}  // namespace frx
