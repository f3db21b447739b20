/*
 * Tests how FR2 band records become FR3 band objects. Each test builds a version-tagged FR2 report
 * stream with Fr2Builder and writes band records from fields made by Band. It then calls Convert
 * and checks the resulting TfrxBand objects through Objects or OnlyBand, and the per-record log
 * through Entries. Together the tests cover type mapping, option flags, data-source parsing,
 * columns, version-dependent record layout, child-band linking, group-condition translation and
 * the full attribute and script output.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fr3model/Bands.h"
#include "fr3model/DataBand.h"
#include "fr3model/GroupBand.h"
#include "support/Fr2Records.h"
#include "support/RecordReaderTest.h"

namespace frx {
namespace {

using test::BandFields;
using test::Fr2Builder;
using test::ViewRecordFields;
using test::WriteBand;

// Builds band fields with a fixed X of 0 and a size of 700 by 20. FormatStr carries the data
// source for data bands and the condition for group headers, as the tests below read it back.
BandFields Band(std::string name, std::uint16_t type, std::int32_t y = 0, std::string source = {}) {
    BandFields f;
    f.View.Name = std::move(name);
    f.View.FrameTyp = type;
    f.View.X = 0;
    f.View.Y = y;
    f.View.Width = 700;
    f.View.Height = 20;
    f.View.FormatStr = std::move(source);
    return f;
}

// The fixture inherits Convert, Objects, Entries, log, app and report from RecordReaderTest and
// adds only a typed lookup for single-band pages.
class BandReaderTest : public test::RecordReaderTest {
protected:
    // The only band on the page, which must be a T.
    template <class T>
    T& OnlyBand() const {
        return Only<T, TfrxBand>();
    }
};

TEST_F(BandReaderTest, MapsEveryFr2BandTypeToItsClass) {
    struct Expected {
        std::string_view ClassName;
        bool Vertical;
    };
    // Indexed by FR2 type, so expected[5] is the class for FrameTyp 5. Types 18 to 20 are the
    // vertical forms of header, master data and footer.
    const Expected expected[] = {
        {"TfrxReportTitle", false},   {"TfrxReportSummary", false}, {"TfrxPageHeader", false},
        {"TfrxPageFooter", false},    {"TfrxHeader", false},        {"TfrxMasterData", false},
        {"TfrxFooter", false},        {"TfrxHeader", false},        {"TfrxDetailData", false},
        {"TfrxFooter", false},        {"TfrxHeader", false},        {"TfrxSubdetailData", false},
        {"TfrxFooter", false},        {"TfrxOverlay", false},       {"TfrxColumnHeader", false},
        {"TfrxColumnFooter", false},  {"TfrxGroupHeader", false},   {"TfrxGroupFooter", false},
        {"TfrxHeader", true},         {"TfrxMasterData", true},     {"TfrxFooter", true},
        {"TfrxChild", false},
    };
    Fr2Builder b = test::ReportStream(25);
    // Y is type times 30, so Top confirms both order and position; for example, type 3 lands at
    // 90.
    for (std::uint16_t type = 0; type < 22; ++type) WriteBand(b, Band("Band" + std::to_string(type), type, type * 30));
    // No FR3 class: skipped. The high byte of FrameTyp is not part of the type.
    WriteBand(b, Band("None", 22));
    WriteBand(b, Band("Beyond", 40));
    // Low byte 5 maps to TfrxMasterData whatever the high byte holds, which is checked as
    // bands[22].
    WriteBand(b, Band("HighByte", 0x0105, 700));
    Convert(b);

    const auto bands = Objects<TfrxBand>();
    // The 22 mapped types plus HighByte make 23; None and Beyond produce no object.
    ASSERT_EQ(bands.size(), 23u);
    for (std::size_t type = 0; type < 22; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(bands[type]->ClassName(), expected[type].ClassName);
        EXPECT_EQ(bands[type]->Vertical, expected[type].Vertical);
        EXPECT_EQ(bands[type]->Name(), "Band" + std::to_string(type));
        EXPECT_EQ(bands[type]->Top(), type * 30.0);
    }
    EXPECT_EQ(bands[22]->ClassName(), "TfrxMasterData");

    // Every written record gets a log entry, skipped or not: 22 + 3 = 25.
    const auto entries = Entries(2);
    ASSERT_EQ(entries.size(), 25u);
    // Entries follow write order, so 22 and 23 are the None and Beyond records, each noting its
    // unmapped type.
    for (std::size_t i : {22u, 23u}) {
        EXPECT_EQ(entries[i]->Result, RecordLogEntry::Outcome::Skipped);
        ASSERT_EQ(entries[i]->Notes.size(), 1u);
        EXPECT_NE(entries[i]->Notes[0].find(i == 22 ? "band type 22" : "band type 40"), std::string::npos);
    }
}

// The band options that are set, by name.
std::set<std::string> OptionsSet(const TfrxBand& band) {
    // Data-band and page-footer options are read only when the cast succeeds, so other bands never
    // report them.
    std::set<std::string> on;
    if (band.Stretched) on.insert("Stretched");
    if (band.StartNewPage) on.insert("StartNewPage");
    if (band.AllowSplit) on.insert("AllowSplit");
    if (band.PrintChildIfInvisible) on.insert("PrintChildIfInvisible");
    if (band.PrintOnFirstPage) on.insert("PrintOnFirstPage");
    if (band.ReprintOnNewPage) on.insert("ReprintOnNewPage");
    if (auto* data = frxCast<TfrxDataBand>(&band); data && data->PrintIfDetailEmpty) on.insert("PrintIfDetailEmpty");
    if (auto* footer = frxCast<TfrxPageFooter>(&band); footer && footer->PrintOnLastPage) on.insert("PrintOnLastPage");
    return on;
}

TEST_F(BandReaderTest, FlagsSetTheOptionsOfTheBandsThatHaveThem) {
    struct Case {
        std::uint16_t Type;
        std::uint16_t Flags;
        std::set<std::string> On;
    };
    // The flag bits implied by these cases are 0x01 Stretched, 0x02 StartNewPage, 0x04
    // PrintIfDetailEmpty, 0x08 AllowSplit, 0x10 PrintOnFirstPage, 0x20 PrintOnLastPage, 0x40
    // ReprintOnNewPage and 0x80 PrintChildIfInvisible. For example, 0x89 = 0x80 | 0x08 | 0x01. A
    // bit only takes effect on a band class that has that option.
    const Case cases[] = {
        {5, 0xFF, {"Stretched", "StartNewPage", "PrintIfDetailEmpty", "AllowSplit", "PrintChildIfInvisible"}},
        {5, 0x00, {}},
        {2, 0x00, {}},  // clears the page header's PrintOnFirstPage
        {2, 0x10, {"PrintOnFirstPage"}},
        {3, 0x00, {}},  // clears both of the page footer's defaults
        {3, 0x20, {"PrintOnLastPage"}},
        {3, 0x30, {"PrintOnFirstPage", "PrintOnLastPage"}},
        {4, 0x40, {"ReprintOnNewPage"}},
        {16, 0x40, {"ReprintOnNewPage"}},
        {0, 0x74, {}},  // a title has no detail, first-page or reprint options
        {6, 0x89, {"Stretched", "AllowSplit", "PrintChildIfInvisible"}},
        {21, 0x02, {"StartNewPage"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.Type << " flags " << c.Flags);
        Fr2Builder b = test::ReportStream(25);
        BandFields f = Band("B", c.Type);
        f.View.Flags = c.Flags;
        WriteBand(b, f);
        Convert(b);
        EXPECT_EQ(OptionsSet(OnlyBand<TfrxBand>()), c.On);
    }
}

TEST_F(BandReaderTest, DataSourceIsADataSetNameOrARecordCount) {
    struct Case {
        int Version;
        std::string Source;
        std::string DataSetName;
        int RowCount;
    };
    // Text of digits that starts with 1 to 9 becomes RowCount and leaves DataSetName empty. Any
    // other text, including "0", is kept as a data-set name. Versions 22 and 23 read the source
    // the same way.
    const Case cases[] = {
        {25, "Customers", "Customers", 0},
        {25, "5", "", 5},
        {25, "120", "", 120},
        {25, "0", "0", 0},  // a count starts with 1 to 9
        {25, "", "", 0},
        {23, "Orders", "Orders", 0},
        {22, "7", "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Version << " " << c.Source);
        Fr2Builder b = test::ReportStream(c.Version);
        WriteBand(b, Band("Data", 5, 0, c.Source));
        Convert(b);
        const auto& band = OnlyBand<TfrxMasterData>();
        EXPECT_EQ(band.DataSetName(), c.DataSetName);
        EXPECT_EQ(band.RowCount(), c.RowCount);
    }
}

TEST_F(BandReaderTest, RecordCountThatIsNoIntegerIsARecordError) {
    // Trailing text, a trailing blank, a count past the integer range.
    for (const std::string source : {"1a", "5 ", "99999999999"}) {
        SCOPED_TRACE(source);
        Fr2Builder b = test::ReportStream(25);
        BandFields bad = Band("Bad", 5, 0, source);
        // Flag 0x01 would set Stretched. Its absence shows that a bad count stops the reading of
        // this band's later settings.
        bad.View.Flags = 0x01;
        WriteBand(b, bad);
        // A following band proves that reading resumes at the next record after the error.
        WriteBand(b, Band("Next", 6, 40));
        Convert(b);

        const auto bands = Objects<TfrxBand>();
        ASSERT_EQ(bands.size(), 2u);
        // The band stays, without the settings after its data source.
        EXPECT_EQ(bands[0]->Name(), "Bad");
        EXPECT_FALSE(bands[0]->Stretched);
        EXPECT_EQ(frxCast<TfrxDataBand>(bands[0])->RowCount(), 0);
        EXPECT_EQ(bands[1]->Name(), "Next");
        const auto entries = Entries(2);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0]->Result, RecordLogEntry::Outcome::Error);
        // The error text must quote the offending source so the record can be located.
        EXPECT_NE(entries[0]->Error.find(source), std::string::npos);
    }
}

TEST_F(BandReaderTest, ColumnsGoToDataBandsOnly) {
    Fr2Builder b = test::ReportStream(25);
    // Type 8 maps to TfrxDetailData and type 7 to TfrxHeader.
    BandFields data = Band("Data", 8, 0, "Orders");
    data.Columns = 3;
    data.ColumnWidth = 220;
    data.ColumnGap = 12;
    WriteBand(b, data);
    BandFields header = Band("Head", 7, 40);
    header.Columns = 3;
    WriteBand(b, header);
    Convert(b);

    const auto bands = Objects<TfrxBand>();
    ASSERT_EQ(bands.size(), 2u);
    const auto& detail = *frxCast<TfrxDetailData>(bands[0]);
    EXPECT_EQ(detail.Columns, 3);
    EXPECT_EQ(detail.ColumnWidth, 220);
    EXPECT_EQ(detail.ColumnGap, 12);
    // The header ignores its Columns and stays a plain TfrxHeader.
    EXPECT_EQ(bands[1]->ClassName(), "TfrxHeader");
}

TEST_F(BandReaderTest, ReadsExactlyItsRecordInEveryVersion) {
    struct Case {
        int Version;
        std::uint8_t HVersion, LVersion;  // object version: the master band from 21, the alignment from HVersion 2
    };
    // Covers stream versions 22 to 25 and the object-version combinations named in the Case
    // comment.
    for (const Case& c : {Case{22, 0, 0}, Case{23, 0, 0}, Case{24, 1, 0}, Case{24, 2, 0}, Case{25, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.Version << " " << int(c.HVersion) << "." << int(c.LVersion));
        Fr2Builder b = test::ReportStream(c.Version);
        BandFields first = Band("First", 16, 10, "Region");
        first.View.HVersion = c.HVersion;
        first.View.LVersion = c.LVersion;
        // The memo text has no place on a band. The script becomes an OnBeforePrint handler from
        // version 23.
        first.View.Memo = {"ignored text"};
        first.View.Script = {"Visible := False;"};
        first.ChildBand = "Second";
        first.Master = "Data";
        BandFields second = Band("Second", 21, 60);
        second.View.HVersion = c.HVersion;
        second.View.LVersion = c.LVersion;
        WriteBand(b, first, false);
        WriteBand(b, second, false);
        Convert(b);

        // Any Error entry means a field was misread, which would misalign every record after it.
        for (const RecordLogEntry& e : log.Entries) EXPECT_NE(e.Result, RecordLogEntry::Outcome::Error) << e.Error;
        const auto bands = Objects<TfrxBand>();
        ASSERT_EQ(bands.size(), 2u);
        EXPECT_EQ(bands[0]->ClassName(), "TfrxGroupHeader");
        EXPECT_EQ(frxCast<TfrxGroupHeader>(bands[0])->Condition, "Region");
        EXPECT_EQ(bands[1]->ClassName(), "TfrxChild");
        EXPECT_EQ(bands[1]->Top(), 60);
        // Names and scripts from 23, child bands from 24.
        EXPECT_EQ(bands[0]->Name(), c.Version >= 23 ? "First" : "GroupHeader1");
        EXPECT_EQ(bands[0]->OnBeforePrint, c.Version >= 23 ? "FirstOnBeforePrint" : "");
        EXPECT_EQ(bands[0]->Child(), c.Version >= 24 ? bands[1] : nullptr);
    }
}

// Shows that child links resolve names after all records are read, including names changed by
// conversion.
TEST_F(BandReaderTest, ChildBandsAreLinkedAfterReading) {
    Fr2Builder b = test::ReportStream(25);
    BandFields data = Band("Data", 5, 0);
    // The link resolves only because linking is deferred until the whole stream is read.
    data.ChildBand = "More";  // named before the child band exists
    WriteBand(b, data);
    BandFields header = Band("Head", 4, 30);
    header.ChildBand = "K\xE4se";  // an FR2 name that is no valid FR3 name
    WriteBand(b, header);
    BandFields footer = Band("Foot", 3, 60);
    footer.ChildBand = "More";  // page footers have no child band
    WriteBand(b, footer);
    BandFields title = Band("Title", 0, 90);
    title.ChildBand = "Missing";
    WriteBand(b, title);
    WriteBand(b, Band("More", 21, 120));
    WriteBand(b, Band("K\xE4se", 21, 150));
    Convert(b);

    const auto bands = Objects<TfrxBand>();
    ASSERT_EQ(bands.size(), 6u);
    EXPECT_EQ(bands[5]->Name(), "K_se");
    EXPECT_EQ(bands[0]->Child(), bands[4]);
    EXPECT_EQ(bands[1]->Child(), bands[5]);
    // An unknown child name leaves the link null without an error.
    EXPECT_EQ(bands[3]->Child(), nullptr);

    const auto entries = Entries(2);
    ASSERT_EQ(entries.size(), 6u);
    // entries[2] is the footer record, whose child name is dropped with a note.
    ASSERT_EQ(entries[2]->Notes.size(), 1u);
    EXPECT_NE(entries[2]->Notes[0].find("TfrxPageFooter has no child band"), std::string::npos);
}

TEST_F(BandReaderTest, GroupConditionIsTranslated) {
    // Sets up Table1 with a Region field and registers Sales for it, so the condition's table
    // reference can be rewritten.
    TfrxComponent& form = app.AddForm("Form1");
    app.Hold(report, form);
    app.AddWrapper("Sales", &app.AddTable(form, "Table1", {"Region"}));

    Fr2Builder b = test::ReportStream(25);
    WriteBand(b, Band("Group", 16, 0, "Table1.\"Region\""));
    Convert(b);
    EXPECT_EQ(OnlyBand<TfrxGroupHeader>().Condition, "Sales.\"Region\"");
}

TEST_F(BandReaderTest, WritesARepresentativeBand) {
    Fr2Builder b = test::ReportStream(25);
    BandFields f = Band("Orders", 5, 0, "4");
    f.View.X = 10;
    f.View.Y = 120;
    f.View.Width = 698;
    f.View.Height = 24;
    f.View.Flags = 0x09;  // stretched, may split
    // High byte 0x0F is ignored, so the band stays master data.
    f.View.FrameTyp = 0x0F05;
    f.View.FillColor = 0x00FF00;  // bands take no fill, frame or tag from the record
    f.View.Tag = "t";
    f.View.Visible = false;
    f.View.Script = {"begin", "  Orders.Height := 30;", "end"};
    f.Columns = 2;
    f.ColumnWidth = 340;
    f.ColumnGap = 18;
    WriteBand(b, f);
    Convert(b);

    const auto& band = OnlyBand<TfrxMasterData>();
    // FillColor and Tag are absent and the fill is the default brush. RowCount 4 comes from the
    // source "4"; attributes appear in this fixed order.
    EXPECT_EQ(Attrs(band),
              " FillType=\"ftBrush\" FillGap.Top=\"0\" FillGap.Left=\"0\" FillGap.Bottom=\"0\" FillGap.Right=\"0\""
              " Height=\"24\" Left=\"10\" Top=\"120\" Visible=\"False\" Width=\"698\""
              " OnBeforePrint=\"OrdersOnBeforePrint\" AllowSplit=\"True\" Columns=\"2\" ColumnWidth=\"340\""
              " ColumnGap=\"18\" RowCount=\"4\" Stretched=\"True\"");
    // Script lines are wrapped in a procedure named after the band plus OnBeforePrint, with the
    // body inside "with Orders, Engine do". The report script ends with an empty main block.
    EXPECT_EQ(report.ScriptText.Lines,
              (std::vector<std::string>{"procedure OrdersOnBeforePrint(Sender: TfrxComponent);", "begin",
                                        "  with Orders, Engine do", "  begin", "  Orders.Height := 30;", "  end",
                                        "end;", "", "begin", "", "end."}));
}

}  // namespace
}  // namespace frx
