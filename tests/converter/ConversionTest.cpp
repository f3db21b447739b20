#include <gtest/gtest.h>

#include "converter/Convert.h"
#include "converter/ReportRecords.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "support/Fr2Builder.h"

namespace frx {
namespace {

using test::Fr2Builder;

constexpr double kFixedNow = 45000.25;

Fr2Builder Header(int version, std::uint16_t printToDefault = 0, std::string_view printer = "\x01") {
    Fr2Builder b(version);
    b.Byte(static_cast<std::uint8_t>(version)).Word(printToDefault).Word(0).FRString(printer);
    return b;
}

struct PageSpec {
    std::int32_t Size = 9, Width = 2100, Height = 2970;
    std::int32_t Margins[4] = {36, 36, 36, 36};  // 10 mm each
    std::uint8_t Orientation = 0;
    std::int32_t Columns = 0, ColGap = 0;
    std::uint8_t PageType = 0;
    std::string Name;
    std::vector<std::string> Script;
};

void AddPage(Fr2Builder& b, const PageSpec& p) {
    const bool modern = b.Version() >= 24;
    b.Byte(255);
    if (modern && !p.Script.empty()) b.Int(-1);
    b.Int(p.Size).Int(p.Width).Int(p.Height);
    for (std::int32_t m : p.Margins) b.Int(m);
    b.Byte(p.Orientation);
    if (b.Version() < 23) b.Bytes(std::string(6, '\0'));
    if (modern) b.Int(7);
    b.Word(0).Word(0).Int(p.Columns).Int(p.ColGap);
    if (!modern) return;
    b.Byte(p.PageType).CountedString(p.Name).Byte(1).CountedString("Caption").Int(0x00FF00);
    b.Int(10).Int(20).Int(300).Int(200).Byte(1);
    if (!p.Script.empty()) b.FRMemo(p.Script);
}

// An object record of the given type with an unreadable body, skipped by its
// next-record position.
void AddOpaqueRecord(Fr2Builder& b, std::uint8_t type, std::uint8_t page, std::string_view body) {
    const std::size_t start = b.Size();
    b.Byte(type).Byte(page);
    const std::size_t offsetAt = b.Size();
    b.Int(0).Bytes(body);
    b.PatchInt(offsetAt, static_cast<std::int32_t>(b.Size()));
    (void)start;
}

struct Converted {
    std::unique_ptr<TfrxReport> Report = std::make_unique<TfrxReport>(nullptr, [] { return kFixedNow; });
};

Converted Convert(const Fr2Builder& b, ConvertOptions options = {}) {
    Converted c;
    const auto data = b.Data();
    ConvertFR2Report(*c.Report, data, options);
    return c;
}

std::string ConvertError(const Fr2Builder& b) {
    try {
        Convert(b);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(Conversion, HeaderOnlyStreamGivesEmptyReportWithExactBytes) {
    Converted c = Convert(Header(25));
    EXPECT_EQ(c.Report->PagesCount(), 0u);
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
    for (const Case& k : {Case{25, 0, "\x01", "Default"}, Case{25, 1, "HP", "Default"}, Case{25, 0, "HP", "HP"},
                          Case{22, 0, "HP LaserJet", "HP LaserJet"}}) {
        Converted c = Convert(Header(k.Version, k.PrintToDefault, k.Name));
        EXPECT_EQ(c.Report->PrintOptions.Printer, k.Expected) << k.Name;
    }
    Fr2Builder b(25);
    b.Byte(25).Word(0).Word(1).FRString("x");
    Converted c = Convert(b);
    EXPECT_TRUE(c.Report->EngineOptions.DoublePass);
}

TEST(Conversion, EndMarkerIgnoresEverythingAfterIt) {
    Fr2Builder b = Header(25);
    b.Byte(253).Byte(252);  // a report-information record that is never read
    EXPECT_EQ(Convert(b).Report->PagesCount(), 0u);
}

TEST(Conversion, InvalidRecordTypeEndsConversion) {
    Fr2Builder b = Header(25);
    b.Byte(100);
    EXPECT_EQ(ConvertError(b), "Error in frf file");
}

TEST(Conversion, RecordsWithoutReaderAreSkippedByNextRecordPosition) {
    Fr2Builder b = Header(25);
    AddPage(b, {});
    AddOpaqueRecord(b, 7, 0, "garbage bytes \xFF\xFE");
    b.Byte(10).FRString("TfrBDEQuery").Byte(0);
    const std::size_t offsetAt = b.Size();
    b.Int(0).Bytes("opaque");
    b.PatchInt(offsetAt, static_cast<std::int32_t>(b.Size()));
    AddOpaqueRecord(b, 0, 9, "page 9 does not exist");  // recovered: bad page index
    PageSpec second;
    second.Name = "Second";
    AddPage(b, second);
    Converted c = Convert(b);
    ASSERT_EQ(c.Report->PagesCount(), 2u);
    EXPECT_EQ(c.Report->Pages(1)->Name(), "Second");
}

TEST(Conversion, NextRecordPositionMustMoveForward) {
    for (std::int32_t bad : {0, 5, -1}) {
        Fr2Builder b = Header(25);
        AddPage(b, {});
        const std::size_t start = b.Size();
        b.Byte(0).Byte(9);  // a bad page index, so the offset is read during recovery
        b.Int(bad == 5 ? static_cast<std::int32_t>(start) : bad);
        EXPECT_EQ(ConvertError(b), "Error in frf file") << bad;
    }
}

TEST(Conversion, TruncatedHeaderEndsWithClearMessage) {
    Fr2Builder b(25);
    b.Byte(25).Word(0);
    const std::string error = ConvertError(b);
    EXPECT_NE(error.find("ends early"), std::string::npos) << error;
    EXPECT_NE(ConvertError(Fr2Builder(25)).find("ends early"), std::string::npos);
}

TEST(Conversion, TruncatedObjectRecordIsRecoveredFrom) {
    Fr2Builder b = Header(24);
    AddPage(b, {});
    b.Byte(10).FRString("TfrSomething");  // ends inside the record
    EXPECT_EQ(Convert(b).Report->PagesCount(), 1u);
}

TEST(Pages, MarginsConvertWithTruncationAndFallBackToPrinterMargins) {
    struct Case {
        std::int32_t Stored;
        double Expected;
    };
    for (const Case& k : {Case{72, 20}, Case{10, 2}, Case{1, 7}}) {
        Fr2Builder b = Header(25);
        PageSpec p;
        std::fill(std::begin(p.Margins), std::end(p.Margins), k.Stored);
        AddPage(b, p);
        ConvertOptions options;
        options.PrinterMargins = {6.6, 7, 7, 7};
        Converted c = Convert(b, options);
        auto* page = frxCast<TfrxReportPage>(c.Report->Pages(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->RightMargin, k.Expected) << k.Stored;
        EXPECT_EQ(page->LeftMargin, k.Expected) << k.Stored;  // 6.6 rounds to 7
    }
}

TEST(Pages, ColumnsWithGap) {
    Fr2Builder b = Header(25);
    PageSpec p;
    p.Columns = 2;
    p.ColGap = 36;
    AddPage(b, p);
    Converted c = Convert(b);
    auto* page = frxCast<TfrxReportPage>(c.Report->Pages(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ColumnWidth, 90);
    EXPECT_EQ(page->ColumnPositions.Lines, (std::vector<std::string>{"0", "100"}));
}

TEST(Pages, ExplicitSizeWinsOverPaperCodeAndLandscapeSwapsBeforeIt) {
    Fr2Builder b = Header(25);
    PageSpec p;
    p.Width = 2970;
    p.Height = 2100;
    p.Orientation = 1;
    AddPage(b, p);
    Converted c = Convert(b);
    auto* page = frxCast<TfrxReportPage>(c.Report->Pages(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Orientation(), TPrinterOrientation::poLandscape);
    EXPECT_EQ(page->PaperWidth(), 297);
    EXPECT_EQ(page->PaperHeight(), 210);
    EXPECT_EQ(page->PaperSize(), 256);
}

TEST(Pages, OldPageGetsUniqueNameAndNoBin) {
    Fr2Builder b = Header(23);
    AddPage(b, {});
    AddPage(b, {});
    Converted c = Convert(b);
    ASSERT_EQ(c.Report->PagesCount(), 2u);
    EXPECT_EQ(c.Report->Pages(0)->Name(), "Page1");
    EXPECT_EQ(c.Report->Pages(1)->Name(), "Page2");
    EXPECT_EQ(frxCast<TfrxReportPage>(c.Report->Pages(0))->Bin, -1);
}

TEST(Pages, DialogPageKeepsItsNameAndWindowSettings) {
    Fr2Builder b = Header(25);
    PageSpec p;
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
    EXPECT_EQ(dialog->Width(), 300);
}

TEST(ReportInfo, FillsReportOptionsAndEndsTheLoop) {
    Fr2Builder b = Header(25);
    auto text = [&b](std::string_view s) { b.Word(static_cast<std::uint16_t>(s.size())).Bytes(s); };
    b.Byte(252);
    text("line one\r\nline two");
    text("Invoice");
    text("\xC8\xE2\xE0\xED");  // cp1251
    text("1");
    text("");
    text("");
    text("7");
    text("414243");
    b.Byte(2).Byte(1).Double(44000.5).Double(44001.75);
    b.Byte(255);  // never read
    ConvertOptions options;
    options.AnsiCodePage = 1251;
    Converted c = Convert(b, options);
    const TfrxReportOptions& o = c.Report->ReportOptions;
    EXPECT_EQ(o.Description.Lines, (std::vector<std::string>{"line one", "line two"}));
    EXPECT_EQ(o.Name, "Invoice");
    EXPECT_EQ(o.Author, "Иван");
    EXPECT_EQ(o.VersionMajor, "1");
    EXPECT_EQ(o.VersionMinor, "");
    EXPECT_EQ(o.VersionBuild, "7");
    EXPECT_EQ(o.Password, "ABC");
    EXPECT_EQ(o.CreateDate, 44000.5);
    EXPECT_EQ(o.LastChange, 44001.75);
}

TEST(ReportInfo, HexToStringDecodesPairs) {
    EXPECT_EQ(HexToString("414243"), "ABC");
    EXPECT_EQ(HexToString("4a4"), "J");
    EXPECT_EQ(HexToString("E9"), "\u00E9");
}

}  // namespace
}  // namespace frx
