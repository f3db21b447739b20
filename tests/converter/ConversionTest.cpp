/*
 * Tests the conversion of binary report streams into TfrxReport objects through ConvertFR2Report.
 * Each stream is built byte by byte with Fr2Builder and the local helpers. Header always comes
 * first, since the converter reads the stream header before any record. Records follow, each
 * opened by its type byte. Tests then check the resulting pages, objects, options, log entries and
 * exact error texts. The ReportInfo tests instead call ReadReportInfo directly on a
 * ConvertStateFixture whose stream starts just past the type byte. A fixed clock keeps the dates
 * in saved XML repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>

#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "converter/RecordReaders.h"
#include "converter/ReportRecords.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "support/ConvertStateFixture.h"
#include "support/Fr2Builder.h"
#include "support/Fr2Records.h"

namespace frx {
namespace {

using test::Fr2Builder;

// Clock value handed to every report built here; the salvaged empty report shows it as both
// ReportOptions.CreateDate and LastChange in its saved XML.
constexpr double kFixedNow = 45000.25;

// Writes the stream header: the version byte, the print-to-default word, a zero word and the
// printer name. The printer "\x01" converts to "Default" (see PrinterNameAndDoublePass), so the
// defaults give a header with no named printer.
Fr2Builder Header(int version, std::uint16_t printToDefault = 0, std::string_view printer = "\x01") {
    // The builder also keeps the version, which AddPage reads to pick the record layout.
    Fr2Builder b(version);
    b.Byte(static_cast<std::uint8_t>(version)).Word(printToDefault).Word(0).FRString(printer);
    return b;
}

// Field values for one page record, defaulting to A4 portrait with 10 mm margins. Sizes are in
// tenths of a millimetre (2100 gives 210 mm). Margins are in units where 18 make 5 mm, so 36 is 10
// mm and 72 is 20 mm.
struct PageRecord {
    std::int32_t Size = 9, Width = 2100, Height = 2970;
    // Order as the tests read it back: index 0 becomes the left offset, index 1 the top (see
    // PageIndexSelectsThePageAndItsMargins).
    std::int32_t Margins[4] = {36, 36, 36, 36};  // 10 mm each
    std::uint8_t Orientation = 0;
    std::int32_t Columns = 0, ColGap = 0;
    std::uint16_t PrintOnPrevious = 0;
    // Zero makes a report page; any non-zero value makes a dialog page.
    std::uint8_t PageType = 0;
    std::string Name;
    // Written only from version 24. Value 1 gives bsSizeable and poScreenCenter on a dialog.
    std::uint8_t BorderStyle = 1, Position = 1;
    // Written from version 24 with the size marker -1; the marker alone below.
    std::optional<std::vector<std::string>> Script;
};

// Writes a page record in the layout of the builder's version. Below 23 six zero bytes follow the
// orientation. From 24 on, a bin value of 7 and the dialog fields are added. Version 23 with a
// Script writes only the -1 marker, because it returns before the script body.
void AddPage(Fr2Builder& b, const PageRecord& p) {
    const bool modern = b.Version() >= 24;
    b.Byte(255);
    // The -1 size marker precedes the paper code; its presence alone tells the reader that a
    // script memo ends the record.
    if (p.Script) b.Int(-1);
    b.Int(p.Size).Int(p.Width).Int(p.Height);
    for (std::int32_t m : p.Margins) b.Int(m);
    b.Byte(p.Orientation);
    if (b.Version() < 23) b.Bytes(std::string(6, '\0'));
    // The bin; pages of version 24 and later read it back as Bin and BinOtherPages 7, older ones
    // get -1.
    if (modern) b.Int(7);
    b.Word(p.PrintOnPrevious).Word(0).Int(p.Columns).Int(p.ColGap);
    // Streams below 24 end the page record here, so they carry no name, no dialog fields and no
    // script.
    if (!modern) return;
    // Dialog fields in order: page type, name, border style, caption, colour, then bounds.
    // DialogPageKeepsItsNameAndWindowSettings checks these fixed values.
    b.Byte(p.PageType).CountedString(p.Name).Byte(p.BorderStyle).CountedString("Caption").Int(0x00FF00);
    b.Int(10).Int(20).Int(300).Int(200).Byte(p.Position);
    if (p.Script) b.FRMemo(*p.Script);
}

// An object record of the given type with an unreadable body, skipped by its
// next-record position.
void AddOpaqueRecord(Fr2Builder& b, std::uint8_t type, std::uint8_t page, std::string_view body) {
    // Records the record's start offset.
    const std::size_t start = b.Size();
    b.Byte(type).Byte(page);
    // The four bytes after type and page hold the absolute offset of the next record. They are
    // written as zero first and patched once the body length is known.
    const std::size_t offsetAt = b.Size();
    b.Int(0).Bytes(body);
    // Points the next-record position at the byte just past the body, so the loop resumes exactly
    // there.
    b.PatchInt(offsetAt, static_cast<std::int32_t>(b.Size()));
    (void)start;
}

// Holds the report by unique_ptr so a converted report can be returned from Convert, with the
// fixed clock installed at construction.
struct Converted {
    std::unique_ptr<TfrxReport> Report = std::make_unique<TfrxReport>(nullptr, [] { return kFixedNow; });
};

// Converts a whole built stream into a fresh report with the given options. Errors propagate as
// exceptions unless options.Salvage is set.
Converted Convert(const Fr2Builder& b, ConvertOptions options = {}) {
    Converted c;
    const auto data = b.Data();
    ConvertFR2Report(*c.Report, data, options);
    return c;
}

// Returns the message of the exception the conversion throws, or "no error" when it completes, so
// tests can compare exact texts.
std::string ConvertError(const Fr2Builder& b) {
    try {
        Convert(b);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// A header without pages fails (see StreamEndTest); salvaging gives the empty report.
TEST(Conversion, SalvagedHeaderOnlyStreamGivesEmptyReportWithExactBytes) {
    // With Salvage set, the missing page no longer fails the conversion; the report keeps what was
    // read, here nothing.
    ConvertOptions salvage;
    salvage.Salvage = true;
    Converted c = Convert(Header(25), salvage);
    EXPECT_EQ(c.Report->PagesCount(), 0u);
    // A cleared report gets a three-line script skeleton, which is saved as one text with CR LF
    // separators.
    EXPECT_EQ(c.Report->ScriptText.Lines, (std::vector<std::string>{"begin", "", "end."}));
    EXPECT_EQ(SaveReportToString(*c.Report),
              "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
              "<TfrxReport Version=\"5.3.16\" DotMatrixReport=\"False\" IniFile=\"\\Software\\Veda Rudevod\""
              " PreviewOptions.Buttons=\"4095\" PreviewOptions.Zoom=\"1\" PrintOptions.Printer=\"Default\""
              " PrintOptions.PrintOnSheet=\"0\" ReportOptions.CreateDate=\"45000.25\""
              " ReportOptions.Description.Text=\"\" ReportOptions.LastChange=\"45000.25\""
              " ScriptLanguage=\"PascalScript\" ScriptText.Text=\"begin&#13;&#10;&#13;&#10;end.\"/>\r\n");
}

TEST(Conversion, PrinterNameAndDoublePass) {
    struct Case {
        int Version;
        std::uint16_t PrintToDefault;
        std::string Name;
        std::string Expected;
    };
    // A non-zero print-to-default word or a name of "\x01" gives "Default". A version 22 header
    // keeps its printer name as stored.
    for (const Case& k : {Case{25, 0, "\x01", "Default"}, Case{25, 1, "HP", "Default"}, Case{25, 0, "HP", "HP"},
                          Case{22, 0, "HP LaserJet", "HP LaserJet"}}) {
        Fr2Builder b = Header(k.Version, k.PrintToDefault, k.Name);
        AddPage(b, {});
        Converted c = Convert(b);
        EXPECT_EQ(c.Report->PrintOptions.Printer, k.Expected) << k.Name;
    }
    Fr2Builder b(25);
    // Same header but with the second word set to 1, which the converter reads as the double-pass
    // flag.
    b.Byte(25).Word(0).Word(1).FRString("x");
    AddPage(b, {});
    Converted c = Convert(b);
    EXPECT_TRUE(c.Report->EngineOptions.DoublePass);
}

TEST(Conversion, EndMarkerIgnoresEverythingAfterIt) {
    Fr2Builder b = Header(25);
    AddPage(b, {});
    // Type 253 ends the record loop, so the 252 byte after it is never read and adds nothing.
    b.Byte(253).Byte(252);  // a report-information record that is never read
    EXPECT_EQ(Convert(b).Report->PagesCount(), 1u);
}

TEST(Conversion, InvalidRecordTypeEndsConversion) {
    Fr2Builder b = Header(25);
    // The error text gives the offset of the record's type byte, and records are counted from 1.
    const std::size_t at = b.Size();
    b.Byte(100);
    EXPECT_EQ(ConvertError(b),
              "Error in frf file: record 1 (type 100) at offset " + std::to_string(at) + " has an unknown type");
}

TEST(Conversion, RecordsWithoutReaderAreSkippedByNextRecordPosition) {
    Fr2Builder b = Header(25);
    AddPage(b, {});
    // Type 7 has no reader, so the converter must jump to the patched next-record position past
    // the unreadable bytes.
    AddOpaqueRecord(b, 7, 0, "garbage bytes \xFF\xFE");
    // A type 10 record names a class ("TfrBDEQuery") that gets no reader; its name and a zero byte
    // precede the next-record position.
    b.Byte(10).FRString("TfrBDEQuery").Byte(0);
    const std::size_t offsetAt = b.Size();
    b.Int(0).Bytes("opaque");
    // The next-record position of the class-named record, patched to point past its body.
    b.PatchInt(offsetAt, static_cast<std::int32_t>(b.Size()));
    // The page index 9 fails because only one page exists so far; the record is skipped by its
    // next-record position rather than ending the conversion.
    AddOpaqueRecord(b, 0, 9, "page 9 does not exist");  // recovered: bad page index
    PageRecord second;
    second.Name = "Second";
    AddPage(b, second);
    Converted c = Convert(b);
    ASSERT_EQ(c.Report->PagesCount(), 2u);
    EXPECT_EQ(c.Report->Pages(1)->Name(), "Second");
    // None of the three skipped records produced an object.
    EXPECT_EQ(c.Report->AllObjects().size(), 2u);  // the pages alone
}

TEST(Conversion, NextRecordPositionMustMoveForward) {
    constexpr std::int32_t kRecordStart = 1;  // stands for the record's own start
    struct Case {
        std::uint8_t Page;  // 9: no such page, so the position is read during recovery
        std::int32_t Next;
    };
    // Every next-record value that does not move past the record's own start fails, whether the
    // position is read for recovery (page 9) or for a type with no reader (page 0). Both zero and
    // -1 are checked.
    for (const Case& k : {Case{9, 0}, Case{9, kRecordStart}, Case{9, -1}, Case{0, kRecordStart}, Case{0, -1}}) {
        Fr2Builder b = Header(25);
        AddPage(b, {});
        const std::size_t start = b.Size();
        b.Byte(7).Byte(k.Page);  // no reader either way
        // Turns the marker into the record's real start offset, so the position points back at the
        // type byte.
        const std::int32_t next = k.Next == kRecordStart ? static_cast<std::int32_t>(start) : k.Next;
        b.Int(next);
        // Record 2, because the page record is record 1.
        EXPECT_EQ(ConvertError(b), "Error in frf file: record 2 (type 7) at offset " + std::to_string(start) +
                                       " gives the next record's position as " + std::to_string(next))
            << "page " << int{k.Page} << ", next " << k.Next;
    }
}

TEST(Conversion, ClearsTheReportBeforeReading) {
    Converted c;
    // Fills the report with a page, a script, a variable and a name before converting, to show
    // that conversion starts from a cleared report.
    c.Report.get()->Add<TfrxReportPage>();
    c.Report->ScriptText.Lines = {"old script"};
    c.Report->Variables.SetVariable("Stale", TVariant("1"));
    c.Report->ReportOptions.Name = "Old";
    Fr2Builder b = Header(25);
    PageRecord fresh;
    fresh.Name = "Fresh";
    AddPage(b, fresh);
    const auto data = b.Data();
    ConvertFR2Report(*c.Report, data, {});
    ASSERT_EQ(c.Report->PagesCount(), 1u);
    EXPECT_EQ(c.Report->Pages(0)->Name(), "Fresh");
    EXPECT_EQ(c.Report->ScriptText.Lines, (std::vector<std::string>{"begin", "", "end."}));
    // Variables from before the conversion are gone, not merged.
    EXPECT_EQ(c.Report->Variables.Count(), 0u);
    EXPECT_EQ(c.Report->ReportOptions.Name, "");
}

TEST(Conversion, TruncatedReportRecordsEndTheConversion) {
    const struct {
        const char* Name;
        std::function<void(Fr2Builder&)> Write;
    } cases[] = {
        {"page", [](Fr2Builder& b) { b.Byte(255).Int(9).Int(2100); }},
        {"report information", [](Fr2Builder& b) { b.Byte(252).Word(5).Bytes("ab"); }},
        {"dictionary", [](Fr2Builder& b) { b.Byte(254).Word(0xFFFF).Int(1).CountedString("A"); }},
    };
    for (const auto& k : cases) {
        Fr2Builder b = Header(25);
        k.Write(b);
        const std::string error = ConvertError(b);
        // Each body stops mid-record, so the reader runs out at the builder's final size. Because
        // there is no page record, the failing record is number 1. Only the prefix is compared,
        // since the rest names the type.
        EXPECT_EQ(error.rfind("cut short at offset " + std::to_string(b.Size()) + " inside record 1 (type ", 0), 0u)
            << k.Name << ": " << error;
    }
}

// Collects the memo views among a page's direct objects in their stored order.
std::vector<const TfrxMemoView*> MemosOn(const TfrxPage& page) {
    std::vector<const TfrxMemoView*> out;
    for (const TfrxComponent* c : page.Objects())
        if (const auto* memo = frxCast<TfrxMemoView>(c)) out.push_back(memo);
    return out;
}

// Writes one memo object record on the given page with only a name and position set, using the
// shared record writers.
void AddMemo(Fr2Builder& b, std::uint8_t page, const std::string& name, std::int32_t x = 0, std::int32_t y = 0) {
    test::ViewRecordFields v;
    v.Name = name;
    v.X = x;
    v.Y = y;
    test::WriteMemoRecord(b, v, {}, page);
}

TEST(RecordLoop, FramedMemoClassNameInAnyLetterCase) {
    // Versions 23 and 25 are both checked, with the class name given in three letter cases.
    for (int version : {23, 25}) {
        for (const char* className : {"TFRFRAMEDMEMOVIEW", "TfrFramedMemoView", "tfrframedmemoview"}) {
            SCOPED_TRACE(std::to_string(version) + " " + className);
            Fr2Builder b = Header(version);
            AddPage(b, {});
            // Opens a class-named object record and returns where its next-record position sits,
            // so EndObjectRecord can patch it.
            const std::size_t nextAt = test::BeginAddInRecord(b, className, 0);
            test::ViewRecordFields v;
            v.Name = "Framed";
            test::WriteViewRecord(b, v);
            test::WriteMemoBody(b);
            b.Bytes(std::string(8, '\x7F'));  // read as record types if not skipped
            // Patches the next-record position to point past the 0x7F padding, so the loop skips
            // the bytes the memo reader left unread.
            test::EndObjectRecord(b, nextAt);
            AddMemo(b, 0, "After");
            Converted c = Convert(b);
            const auto memos = MemosOn(*c.Report->Pages(0));
            ASSERT_EQ(memos.size(), 2u);
            EXPECT_EQ(memos[0]->Name(), "Framed");
            EXPECT_EQ(memos[1]->Name(), "After");
        }
    }
}

TEST(RecordLoop, PageIndexSelectsThePageAndItsMargins) {
    Fr2Builder b = Header(25);
    PageRecord first;
    first.Margins[0] = 36;  // 10 mm
    first.Margins[1] = 18;  // 5 mm
    first.Margins[2] = first.Margins[3] = 0;
    AddPage(b, first);
    PageRecord second;
    std::fill(std::begin(second.Margins), std::end(second.Margins), 72);  // 20 mm
    second.Name = "Second";
    AddPage(b, second);
    // Memos are written for page 1 before page 0, so the index byte, not record order, picks the
    // page.
    AddMemo(b, 1, "OnSecond", 100, 50);
    AddMemo(b, 0, "OnFirst", 100, 50);
    Converted c = Convert(b);
    const auto onFirst = MemosOn(*c.Report->Pages(0));
    const auto onSecond = MemosOn(*c.Report->Pages(1));
    ASSERT_EQ(onFirst.size(), 1u);
    ASSERT_EQ(onSecond.size(), 1u);
    EXPECT_EQ(onFirst[0]->Name(), "OnFirst");
    // Page 1's left margin of 36 is 10 mm, taken off the memo's x as 38 pixels (37.8 rounded). The
    // top margin of 18 is 5 mm, taken off as 19 pixels.
    EXPECT_EQ(onFirst[0]->Left(), 100 - 38);
    EXPECT_EQ(onFirst[0]->Top(), 50 - 19);
    EXPECT_EQ(onSecond[0]->Left(), 100 - 76);  // 20 mm = 75.59 pixels
    EXPECT_EQ(onSecond[0]->Top(), 50 - 76);
}

// Below version 24 nothing tells where a failed record ends: the loop takes the
// next byte for a record type.
TEST(RecordLoop, OldStreamGoesOnRightAfterTheFailedPart) {
    for (int version : {22, 23}) {
        SCOPED_TRACE(version);
        Fr2Builder b = Header(version);
        AddPage(b, {});
        // Type 4 on page 9: the page index fails before any body is read, so the next byte must be
        // the next record's type.
        b.Byte(4).Byte(9);  // a line on a page that does not exist; no body read
        AddPage(b, {});
        EXPECT_EQ(Convert(b).Report->PagesCount(), 2u);

        Fr2Builder damaged = Header(version);
        AddPage(damaged, {});
        // A byte of 100 right after the failed record is read as record 3's type and ends the
        // conversion.
        damaged.Byte(4).Byte(9).Byte(100);
        EXPECT_EQ(ConvertError(damaged).rfind("Error in frf file: record 3 (type 100)", 0), 0u);
    }
}

TEST(Conversion, TruncatedHeaderEndsWithClearMessage) {
    Fr2Builder b(25);
    // The header stops after the version byte and one word, three bytes in, so the error gives
    // offset 3.
    b.Byte(25).Word(0);
    EXPECT_EQ(ConvertError(b), "cut short at offset 3 inside the stream header");
    // An empty stream fails at offset 0.
    EXPECT_EQ(ConvertError(Fr2Builder(25)), "cut short at offset 0 inside the stream header");
}

// The rest of a record cut short cannot be told from records: the loop ends
// there. The conversion fails; salvaging keeps what was read before.
TEST(Conversion, StreamEndingInsideAnObjectRecordEndsTheLoop) {
    const struct {
        int Version;
        int Type;
        std::function<void(Fr2Builder&)> Write;
    } cases[] = {
        {24, 10, [](Fr2Builder& b) { b.Byte(10).FRString("TfrSomething"); }},
        {25, 0, [](Fr2Builder& b) { b.Byte(0).Byte(0).Int(400).Word(10).Bytes("abc"); }},
        {23, 0, [](Fr2Builder& b) { b.Byte(0).Byte(0).Word(10).Bytes("abc"); }},  // in the memo's name
        {22, 4, [](Fr2Builder& b) { b.Byte(4).Byte(0).Bytes("Li"); }},  // no terminator
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Version);
        Fr2Builder b = Header(k.Version);
        AddPage(b, {});
        k.Write(b);
        // Without salvage the conversion fails at the stream's end, naming record 2 and its type.
        EXPECT_EQ(ConvertError(b), "cut short at offset " + std::to_string(b.Size()) + " inside record 2 (type " +
                                       std::to_string(k.Type) + ")");
        ConvertLogList log;
        ConvertOptions options;
        options.Log = &log;
        options.Salvage = true;
        Converted c;
        const auto data = b.Data();
        ASSERT_NO_THROW(ConvertFR2Report(*c.Report, data, options));
        // Salvage keeps the page read before the failed record and nothing more.
        EXPECT_EQ(c.Report->AllObjects().size(), 1u);
        ASSERT_GE(log.Entries.size(), 2u);  // the page, the record cut short
        // The second log entry belongs to the cut-short record and is marked an error.
        EXPECT_EQ(log.Entries[1].Result, RecordLogEntry::Outcome::Error);
        EXPECT_NE(log.Entries[1].Error.find("ends early"), std::string::npos) << log.Entries[1].Error;
    }
}

TEST(Pages, MarginsConvertWithTruncationAndFallBackToPrinterMargins) {
    struct Case {
        std::int32_t Stored;
        double Expected;
    };
    // Negative values truncate toward zero; the largest value does not overflow.
    for (const Case& k : {Case{72, 20}, Case{10, 2}, Case{1, 7}, Case{-37, -10}, Case{INT32_MAX, 596523235}}) {
        Fr2Builder b = Header(25);
        PageRecord p;
        std::fill(std::begin(p.Margins), std::end(p.Margins), k.Stored);
        AddPage(b, p);
        ConvertOptions options;
        // Printer margins used only when a page margin comes out as zero.
        options.PrinterMargins = {6.6, 7, 7, 7};
        Converted c = Convert(b, options);
        auto* page = frxCast<TfrxReportPage>(c.Report->Pages(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->RightMargin, k.Expected) << k.Stored;
        EXPECT_EQ(page->LeftMargin, k.Expected) << k.Stored;  // 6.6 rounds to 7
    }
}

TEST(Pages, ColumnsWithGap) {
    struct Case {
        std::int32_t Columns, ColGap;
        double Width;
        std::vector<std::string> Positions;
    };
    const Case cases[] = {
        {2, 36, 90, {"0", "100"}},  // A4, 10 mm margins: gap 10 mm, step 100 mm
        {3, 36, 200.0 / 3 - 10, {"0", "66.6666666666667", "133.333333333333"}},
        {2, 17, 92.5, {"0", "97.5"}},  // 17 / 18 * 5 = 4.72: a 5 mm gap
        {2, 9, 94, {"0", "96"}},       // 9 / 18 * 5 = 2.5: ties go to the even 2 mm
        {2, 0, 95, {"0", "95"}},          // no gap: the columns as the page lays them out
        {0, 36, 0, {}},
        {-1, 36, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.Columns) + " columns, gap " + std::to_string(k.ColGap));
        Fr2Builder b = Header(25);
        PageRecord p;
        p.Columns = k.Columns;
        p.ColGap = k.ColGap;
        AddPage(b, p);
        Converted c = Convert(b);
        auto* page = frxCast<TfrxReportPage>(c.Report->Pages(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Columns(), k.Columns);
        EXPECT_DOUBLE_EQ(page->ColumnWidth, k.Width);
        EXPECT_EQ(page->ColumnPositions.Lines, k.Positions);
    }
}

// Every column gets a position: a damaged count must not fill memory with them.
TEST(Pages, ColumnCountNoPageCanHoldEndsTheConversion) {
    // 1001 is the smallest count rejected here, while 1000 is accepted below.
    for (std::int32_t columns : {1001, INT32_MAX}) {
        Fr2Builder b = Header(25);
        PageRecord p;
        p.Columns = columns;
        AddPage(b, p);
        EXPECT_EQ(ConvertError(b), "damaged page record: " + std::to_string(columns) + " columns");
    }
    Fr2Builder b = Header(25);
    PageRecord p;
    p.Columns = 1000;
    AddPage(b, p);
    Converted c = Convert(b);
    auto* page = frxCast<TfrxReportPage>(c.Report->Pages(0));
    ASSERT_NE(page, nullptr);
    // A position line is stored for every column, so the accepted maximum gives 1000 lines.
    EXPECT_EQ(page->ColumnPositions.Count(), 1000u);
}

TEST(Pages, FieldsOfEveryVersionLayout) {
    // Covers the three page layouts of AddPage: below 23, 23 itself, and 24 and later.
    for (int version : {21, 22, 23, 24, 25}) {
        SCOPED_TRACE(version);
        Fr2Builder b = Header(version);
        PageRecord p;
        p.PrintOnPrevious = 1;
        p.Columns = 2;
        AddPage(b, p);
        AddPage(b, {});
        Converted c = Convert(b);
        ASSERT_EQ(c.Report->PagesCount(), 2u);
        auto* page = frxCast<TfrxReportPage>(c.Report->Pages(0));
        ASSERT_NE(page, nullptr);
        // Bin comes from the stream only from 24; older pages get -1.
        EXPECT_EQ(page->Bin, version >= 24 ? 7 : -1);
        EXPECT_EQ(page->BinOtherPages, version >= 24 ? 7 : -1);
        EXPECT_TRUE(page->PrintOnPreviousPage);
        EXPECT_EQ(page->Columns(), 2);
        // The default margin of 36 converts to 10 mm in every layout.
        EXPECT_EQ(page->TopMargin, 10);
    }
}

// The explicit size is set after the code; the code stays when that size is
// the coded paper in the page's orientation, within 1 mm.
TEST(Pages, PaperCodeKeptWhenTheStoredSizeIsThatPaper) {
    struct Case {
        const char* What;
        std::int32_t Size, Width, Height;
        std::uint8_t Orientation;
        int PaperSize;
        double PaperWidth, PaperHeight;
        bool Noted;
    };
    // Width and Height are tenths of a millimetre. A size within 1 mm of the coded paper in the
    // page's orientation keeps the code and is set to that paper's exact size, with one note when
    // it was not exact. Otherwise the code becomes 256 and the stored size stays.
    const Case cases[] = {
        {"A4 portrait", 9, 2100, 2970, 0, 9, 210, 297, false},
        {"A4 landscape", 9, 2970, 2100, 1, 9, 297, 210, false},
        {"A4 half a millimetre narrow", 9, 2095, 2970, 0, 9, 210, 297, true},
        {"A4 one millimetre off both ways", 9, 2110, 2960, 0, 9, 210, 297, true},
        {"A4 landscape off a little", 9, 2971, 2099, 1, 9, 297, 210, true},
        {"just over a millimetre", 9, 2111, 2970, 0, 256, 211.1, 297, false},
        {"custom 100 x 100", 9, 1000, 1000, 0, 256, 100, 100, false},
        {"Letter", 1, 2159, 2794, 0, 1, 215.9, 279.4, false},
        {"A3 landscape", 8, 4200, 2970, 1, 8, 420, 297, false},
        // A landscape sheet on a portrait page would turn over when the code is read back.
        {"A4 shape against the orientation", 9, 2970, 2100, 0, 256, 297, 210, false},
        {"code 256", 256, 2100, 2970, 0, 256, 210, 297, false},
        {"code not in the table", 48, 2100, 2970, 0, 256, 210, 297, false},
        {"negative code", -3, 2100, 2970, 0, 256, 210, 297, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        Fr2Builder b = Header(25);
        PageRecord p;
        p.Size = k.Size;
        p.Width = k.Width;
        p.Height = k.Height;
        p.Orientation = k.Orientation;
        AddPage(b, p);
        // The first log entry is the page record's; its Page.PaperSize and notes are checked
        // below.
        ConvertLogList log;
        ConvertOptions options;
        options.Log = &log;
        Converted c = Convert(b, options);
        auto* page = frxCast<TfrxReportPage>(c.Report->Pages(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Orientation(), k.Orientation ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait);
        EXPECT_EQ(page->PaperSize(), k.PaperSize);
        EXPECT_DOUBLE_EQ(page->PaperWidth(), k.PaperWidth);
        EXPECT_DOUBLE_EQ(page->PaperHeight(), k.PaperHeight);
        ASSERT_FALSE(log.Entries.empty());
        EXPECT_EQ(log.Entries[0].Page.PaperSize, k.PaperSize);
        EXPECT_EQ(log.Entries[0].Notes.size(), k.Noted ? 1u : 0u);
    }
}

// Columns are laid out on the size the page ends with.
TEST(Pages, ColumnsUseTheKeptPaperSize) {
    Fr2Builder b = Header(25);
    PageRecord p;
    // 209.5 mm is within 1 mm of A4, so the code is kept and columns use 210 mm: (210 - 20 - 10) /
    // 2 = 90 wide, the second starting at 100.
    p.Width = 2095;
    p.Columns = 2;
    p.ColGap = 36;
    AddPage(b, p);
    Converted c = Convert(b);
    auto* page = frxCast<TfrxReportPage>(c.Report->Pages(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PaperSize(), 9);
    EXPECT_DOUBLE_EQ(page->ColumnWidth, 90);
    EXPECT_EQ(page->ColumnPositions.Lines, (std::vector<std::string>{"0", "100"}));
}

TEST(Pages, OldPageGetsUniqueNameAndNoBin) {
    // Version 23 pages carry no name, so each gets the next free Page number.
    Fr2Builder b = Header(23);
    AddPage(b, {});
    AddPage(b, {});
    Converted c = Convert(b);
    ASSERT_EQ(c.Report->PagesCount(), 2u);
    EXPECT_EQ(c.Report->Pages(0)->Name(), "Page1");
    EXPECT_EQ(c.Report->Pages(1)->Name(), "Page2");
    EXPECT_EQ(frxCast<TfrxReportPage>(c.Report->Pages(0))->Bin, -1);
}

// Streams below version 23 store no names, so every object asks for a generated
// one: each of thousands gets the next free number of its stem, in reading order.
TEST(Naming, ThousandsOfUnnamedObjectsGetConsecutiveDistinctNames) {
    constexpr int kMemos = 6000;
    // A version 22 report stream, so none of the memo records carries a name.
    Fr2Builder b = test::ReportStream(22);
    for (int i = 0; i < kMemos; ++i) {
        test::ViewRecordFields view;
        // Positions vary from memo to memo.
        view.X = i % 700;
        view.Y = i % 1000;
        view.Width = 20;
        view.Height = 10;
        test::WriteMemoRecord(b, view);
    }
    Converted c = Convert(b);
    const std::vector<TfrxComponent*> all = c.Report->Pages(0)->AllObjects();
    // Every memo lands on page 0, and AllObjects lists them in reading order, so the i-th must be
    // named Memo(i+1).
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kMemos));
    for (std::size_t i = 0; i < all.size(); ++i)
        ASSERT_EQ(all[i]->Name(), "Memo" + std::to_string(i + 1)) << "object " << i;
}

TEST(Pages, DialogPageKeepsItsNameAndWindowSettings) {
    Fr2Builder b = Header(25);
    PageRecord p;
    // Page type 1 makes a dialog page, which keeps the stored name instead of a generated one.
    p.PageType = 1;
    p.Name = "Form1";
    AddPage(b, p);
    Converted c = Convert(b);
    auto* dialog = frxCast<TfrxDialogPage>(c.Report->Pages(0));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Name(), "Form1");
    EXPECT_EQ(dialog->Caption, "Caption");
    EXPECT_EQ(dialog->Color, 0x00FF00);
    EXPECT_EQ(dialog->BorderStyle, TFormBorderStyle::bsSizeable);
    EXPECT_EQ(dialog->Position, TPosition::poScreenCenter);
    EXPECT_EQ(dialog->Left(), 10);
    EXPECT_EQ(dialog->Top(), 20);
    EXPECT_EQ(dialog->Width(), 300);
    EXPECT_EQ(dialog->Height(), 200);
}

TEST(Pages, NamesThatAreNoIdentifiersOrAlreadyUsedAreMended) {
    Fr2Builder b = Header(25);
    // The same name twice, then a name with bytes that are not identifier characters.
    for (const char* name : {"Page1", "Page1", "\xD1\xF2\xF0 1"}) {  // the last: "Стр 1" in cp1251
        PageRecord p;
        p.Name = name;
        AddPage(b, p);
    }
    ConvertLogList log;
    ConvertOptions options;
    // Reads stored text as code page 1251.
    options.AnsiCodePage = 1251;
    options.Log = &log;
    Converted c = Convert(b, options);
    ASSERT_EQ(c.Report->PagesCount(), 3u);
    EXPECT_EQ(c.Report->Pages(0)->Name(), "Page1");
    EXPECT_EQ(c.Report->Pages(1)->Name(), "Page2");
    // Each byte that is not an identifier character became an underscore: three bytes and a space
    // give four, followed by "1".
    EXPECT_EQ(c.Report->Pages(2)->Name(), "____1");
    // Entry 1 belongs to the second page; only the duplicate gets a rename note in this check.
    ASSERT_EQ(log.Entries.at(1).Notes.size(), 1u);
    EXPECT_EQ(log.Entries[1].Notes[0], "renamed \"Page1\" to Page2: \"Page1\" is already used");
}

TEST(Pages, DialogBorderStyleAndPosition) {
    struct Case {
        std::uint8_t Stored;
        TFormBorderStyle BorderStyle;
        TPosition Position;
    };
    // Border style and position are set to the same stored byte in each case. 0 gives bsDialog and
    // poDesigned; 1 and 4 both give poScreenCenter.
    for (const Case& k : {Case{0, TFormBorderStyle::bsDialog, TPosition::poDesigned},
                          Case{1, TFormBorderStyle::bsSizeable, TPosition::poScreenCenter},
                          Case{4, TFormBorderStyle::bsToolWindow, TPosition::poScreenCenter}}) {
        Fr2Builder b = Header(25);
        PageRecord p;
        p.PageType = 2;  // any non-zero type is a dialog
        p.BorderStyle = p.Position = k.Stored;
        AddPage(b, p);
        Converted c = Convert(b);
        auto* dialog = frxCast<TfrxDialogPage>(c.Report->Pages(0));
        ASSERT_NE(dialog, nullptr) << int{k.Stored};
        EXPECT_EQ(dialog->BorderStyle, k.BorderStyle) << int{k.Stored};
        EXPECT_EQ(dialog->Position, k.Position) << int{k.Stored};
    }
}

// Tells whether the report script holds the exact line, in any position.
bool HasLine(const TfrxReport& report, const std::string& line) {
    const auto& lines = report.ScriptText.Lines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A page script becomes a handler named after the page: OnBeforePrint for a report page, OnShow
// for a dialog. A matching procedure line is added to the report script.
TEST(Pages, PageScriptsBecomeHandlers) {
    Fr2Builder b = Header(25);
    PageRecord main;
    main.Name = "Main";
    main.Script = {"PageHeight := 10;"};
    AddPage(b, main);
    PageRecord form;
    form.Name = "Form1";
    form.PageType = 1;
    form.Script = {"Caption := 'x';"};
    AddPage(b, form);
    // Written without the -1 marker, so no script is read for this page.
    PageRecord plain;  // stored without a script: the previous page's is not taken over
    plain.Name = "Plain";
    AddPage(b, plain);
    Converted c = Convert(b);
    ASSERT_EQ(c.Report->PagesCount(), 3u);
    EXPECT_EQ(frxCast<TfrxReportPage>(c.Report->Pages(0))->OnBeforePrint, "MainOnBeforePrint");
    EXPECT_EQ(frxCast<TfrxDialogPage>(c.Report->Pages(1))->OnShow, "Form1OnShow");
    EXPECT_EQ(frxCast<TfrxReportPage>(c.Report->Pages(2))->OnBeforePrint, "");
    EXPECT_TRUE(HasLine(*c.Report, "procedure MainOnBeforePrint(Sender: TfrxComponent);"));
    EXPECT_TRUE(HasLine(*c.Report, "procedure Form1OnShow(Sender: TfrxComponent);"));
}

// Version 23 stores object scripts but no page script, even after the size marker.
TEST(Pages, Version23PageGetsNoHandler) {
    Fr2Builder b = Header(23);
    AddPage(b, {});
    test::ViewRecordFields v;
    v.Name = "Scripted";
    // Object scripts are read from version 23, so the memo gets a named OnBeforePrint handler.
    v.Script = {"Visible := False;"};
    test::WriteMemoRecord(b, v);
    PageRecord marked;
    marked.Script = std::vector<std::string>{};  // the size marker -1 only
    AddPage(b, marked);
    Converted c = Convert(b);
    ASSERT_EQ(c.Report->PagesCount(), 2u);
    EXPECT_EQ(MemosOn(*c.Report->Pages(0)).at(0)->OnBeforePrint(), "ScriptedOnBeforePrint");
    auto* page = frxCast<TfrxReportPage>(c.Report->Pages(1));
    ASSERT_NE(page, nullptr);
    // A version 23 page has no stored name, so it gets Page2 as the second page.
    EXPECT_EQ(page->Name(), "Page2");
    EXPECT_EQ(page->OnBeforePrint, "");
}

TEST(ReportInfo, FillsReportOptionsAndEndsTheLoop) {
    Fr2Builder b = Header(25);
    AddPage(b, {});
    // Writes one report-information text as a word length followed by its bytes.
    auto text = [&b](std::string_view s) { b.Word(static_cast<std::uint16_t>(s.size())).Bytes(s); };
    b.Byte(252);
    // The comment; CR LF splits it into description lines.
    text("line one\r\nline two");
    text("Invoice");
    // The author bytes, decoded with the option's code page 1251.
    text("\xC8\xE2\xE0\xED");  // cp1251
    text("1");
    text("");
    text("");
    text("7");
    // The password is stored as hex digit pairs, and "414243" decodes to "ABC".
    text("414243");
    // The two bytes between the texts and the dates are written the same way by AddReportInfo; the
    // doubles are the creation and last-change dates.
    b.Byte(2).Byte(1).Double(44000.5).Double(44001.75);
    // A page-type byte after the information record stays unread, since record 252 ends the loop.
    b.Byte(255);  // never read
    ConvertOptions options;
    options.AnsiCodePage = 1251;
    Converted c = Convert(b, options);
    const TfrxReportOptions& o = c.Report->ReportOptions;
    EXPECT_EQ(o.Description.Lines, (std::vector<std::string>{"line one", "line two"}));
    EXPECT_EQ(o.Name, "Invoice");
    EXPECT_EQ(o.Author, "Иван");
    EXPECT_EQ(o.VersionMajor, "1");
    // The minor version text is empty, and the cleared report holds "", so the option stays empty.
    EXPECT_EQ(o.VersionMinor, "");
    EXPECT_EQ(o.VersionBuild, "7");
    EXPECT_EQ(o.Password, "ABC");
    EXPECT_EQ(o.CreateDate, 44000.5);
    EXPECT_EQ(o.LastChange, 44001.75);
}

TEST(ReportInfo, EmptyTextsLeaveOptionsAsTheyAre) {
    Fr2Builder b(25);
    // Eight empty texts with no type byte, since ReadReportInfo starts after it.
    for (int i = 0; i < 8; ++i) b.Word(0);
    b.Byte(0).Byte(0).Double(1.5).Double(2.5);
    // The fixture reads the bytes as a version 25 stream, without the header or record loop.
    test::ConvertStateFixture f(b.Data(), 25);
    TfrxReportOptions& o = f.report.ReportOptions;
    o.Description.SetText("kept");
    o.Name = "Name";
    o.Author = "Author";
    o.VersionBuild = "9";
    o.Password = "secret";
    // Empty texts keep the values set above, while the dates are always taken.
    ReadReportInfo(f.state);
    EXPECT_EQ(o.Description.Lines, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(o.Name, "Name");
    EXPECT_EQ(o.Author, "Author");
    EXPECT_EQ(o.VersionBuild, "9");
    EXPECT_EQ(o.Password, "secret");
    EXPECT_EQ(o.CreateDate, 1.5);
    EXPECT_EQ(o.LastChange, 2.5);
    // The reader consumed the whole record and no more.
    EXPECT_EQ(f.stream.Remaining(), 0u);
}

// Comment, name, author, the four version parts and the password digits.
struct ReportInfoRecord {
    std::array<std::string, 8> Texts;
    double Created = 44000.5, Changed = 44001.75;
};

void AddReportInfo(Fr2Builder& b, const ReportInfoRecord& r) {
    b.Byte(252);
    // Each text is a word length followed by its bytes, in the order given above.
    for (const std::string& text : r.Texts) b.Word(static_cast<std::uint16_t>(text.size())).Bytes(text);
    b.Byte(2).Byte(1).Double(r.Created).Double(r.Changed);
}

// Reads the record into options that already hold values, noting warnings in `entry`.
TfrxReportOptions ReadInfoOver(const ReportInfoRecord& r, RecordLogEntry& entry) {
    Fr2Builder b(25);
    AddReportInfo(b, r);
    std::vector<std::uint8_t> bytes = b.Data();
    // ReadReportInfo expects the stream to start after the type byte, so the builder's first byte
    // is dropped.
    bytes.erase(bytes.begin());  // the type byte is read by the record loop
    test::ConvertStateFixture f(std::move(bytes), 25);
    f.state.SetEntry(&entry);
    TfrxReportOptions& o = f.report.ReportOptions;
    o.Description.SetText("kept");
    // Every text option starts as "kept", so a text that is not taken shows through.
    o.Name = o.Author = o.VersionMajor = o.VersionMinor = o.VersionRelease = o.VersionBuild = "kept";
    o.Password = "kept";
    o.CreateDate = o.LastChange = 1.5;
    ReadReportInfo(f.state);
    EXPECT_EQ(f.stream.Remaining(), 0u);
    return o;
}

// One text below U+0020 other than TAB, CR and LF, password included, makes the
// whole record junk: none of its eight texts is taken, whatever the others hold.
TEST(ReportInfo, ControlCharacterInAnyTextDropsAllTexts) {
    struct Case {
        const char* What;
        std::array<std::string, 8> Texts;
        const char* Named;  // the text the warning names; none for a clean record
    };
    const Case cases[] = {
        {"printable comment, junk password", {"Sales", "Report", "Ann", "1", "2", "3", "4", "41014243"}, "password"},
        {"printable password, junk author", {"Sales", "Report", "A\x07nn", "", "", "", "", "414243"}, "author"},
        {"a comment of one NUL", {std::string(1, '\0'), "", "", "", "", "", "", ""}, "comment"},
        {"unit separator in the name", {"", "Re\x1Fport", "", "", "", "", "", ""}, "name"},
        {"escape in the build", {"", "", "", "", "", "", "7\x1B", ""}, "build"},
        {"junk major version", {"", "", "", "\x01", "", "", "", ""}, "major version"},
        {"password decoding to a line break is clean", {"", "", "", "", "", "", "", "0D0A09"}, nullptr},
        {"tab, CR and LF are clean", {"a\tb\r\nc", "Report", "Ann", "1", "2", "3", "4", "414243"}, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        RecordLogEntry entry;
        ReportInfoRecord r;
        r.Texts = k.Texts;
        const TfrxReportOptions o = ReadInfoOver(r, entry);
        if (k.Named) {
            EXPECT_EQ(o.Description.Lines, (std::vector<std::string>{"kept"}));
            for (const std::string* text : {&o.Name, &o.Author, &o.VersionMajor, &o.VersionMinor, &o.VersionRelease,
                                            &o.VersionBuild, &o.Password})
                EXPECT_EQ(*text, "kept");
            ASSERT_EQ(entry.Warnings.size(), 1u);
            EXPECT_NE(entry.Warnings[0].find(std::string("its ") + k.Named + " holds control characters"),
                      std::string::npos)
                << entry.Warnings[0];
        } else {
            EXPECT_TRUE(entry.Warnings.empty());
            // A clean record always sets the password from its hex digits, even to "" when the
            // digits are empty.
            EXPECT_EQ(o.Password, HexToString(k.Texts[7]));
            // Empty texts keep the earlier value, even in a clean record.
            EXPECT_EQ(o.VersionBuild, k.Texts[6].empty() ? "kept" : k.Texts[6]);
            if (!k.Texts[0].empty()) EXPECT_NE(o.Description.Lines, (std::vector<std::string>{"kept"}));
        }
        // The dates do not depend on the texts.
        EXPECT_EQ(o.CreateDate, 44000.5);
        EXPECT_EQ(o.LastChange, 44001.75);
    }
}

TEST(ReportInfo, DatesOutsideTheValidRangeAreNotTaken) {
    struct Case {
        double Stored;
        bool Taken;
    };
    // 2958465 is the last value taken and 2958466 the first rejected. Negative values, NaN and
    // infinities are rejected too.
    const Case cases[] = {
        {0, true},                 // 30 Dec 1899
        {2958465, true},           // 31 Dec 9999
        {2958465.75, true},        // later that day
        {2958466, false},          // 1 Jan 10000
        {-0.25, false},
        {-700000, false},
        {1e300, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Stored);
        for (const bool creation : {true, false}) {
            RecordLogEntry entry;
            ReportInfoRecord r;
            r.Texts[1] = "Report";
            (creation ? r.Created : r.Changed) = k.Stored;
            const TfrxReportOptions o = ReadInfoOver(r, entry);
            const double result = creation ? o.CreateDate : o.LastChange;
            // A date that is not taken keeps the 1.5 set by ReadInfoOver.
            EXPECT_EQ(result, k.Taken ? k.Stored : 1.5);
            EXPECT_EQ(creation ? o.LastChange : o.CreateDate, creation ? 44001.75 : 44000.5);
            EXPECT_EQ(o.Name, "Report");  // the texts do not depend on the dates
            // Each rejected date gives exactly one warning, naming which date it was.
            ASSERT_EQ(entry.Warnings.size(), k.Taken ? 0u : 1u);
            if (!k.Taken) {
                EXPECT_NE(entry.Warnings[0].find(creation ? "creation date" : "last change"), std::string::npos)
                    << entry.Warnings[0];
            }
        }
    }
}

// The warning belongs to the record's log entry, which carries its offset, and the
// saved template is well-formed and asks for no password.
TEST(ReportInfo, JunkRecordIsLoggedAtItsOffsetAndLeavesNoPassword) {
    Fr2Builder b = Header(25);
    AddPage(b, {});
    const std::size_t infoAt = b.Size();
    ReportInfoRecord r;
    // Control bytes in the comment and the name reject the whole record, password included, so the
    // password stays "".
    r.Texts = {"old\x01\x02", "x\x05", "", "", "", "", "", "7A7A"};
    AddReportInfo(b, r);
    ConvertLogList log;
    ConvertOptions options;
    options.Log = &log;
    Converted c = Convert(b, options);
    // The information record's log entry is found by its type 252, not by its position in the log.
    const auto info = std::find_if(log.Entries.begin(), log.Entries.end(),
                                   [](const RecordLogEntry& e) { return e.Type == 252; });
    ASSERT_NE(info, log.Entries.end());
    EXPECT_EQ(info->Offset, infoAt);
    EXPECT_EQ(info->Warnings.size(), 1u);
    EXPECT_EQ(c.Report->ReportOptions.Password, "");
    const std::string xml = SaveReportToString(*c.Report);
    // An empty password is not written to the saved XML at all.
    EXPECT_EQ(xml.find("Password"), std::string::npos);
    // No control character from the rejected texts reaches the XML as a character reference.
    EXPECT_EQ(xml.find("&#1;"), std::string::npos);
    EXPECT_EQ(xml.find("&#5;"), std::string::npos);
}

TEST(ReportInfo, HexToStringDecodesPairs) {
    const struct {
        std::string Hex, Text;
    } cases[] = {
        {"414243", "ABC"},
        {"4a4", "J"},  // lower-case digit; the odd last digit is ignored
        {"E9", "\u00E9"},
        {"", ""},
        // Other characters are not checked; each counts as one digit place.
        {"\u00E91", "!"},  // (0xE9 - 55) * 16 | 1, low 8 bits
        {"G1", "\x01"},  // (71 - 55) * 16 | 1
    };
    // Each case is checked separately, and a failure prints the hex input.
    for (const auto& k : cases) EXPECT_EQ(HexToString(k.Hex), k.Text) << k.Hex;
}

}  // namespace
}  // namespace frx
