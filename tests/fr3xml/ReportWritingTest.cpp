#include <gtest/gtest.h>

#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "fr3xml/Serializer.h"
#include "support/TestComponents.h"

namespace frx {
namespace {

constexpr double kFixedNow = 45000.5;
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n";

std::string ClearedReportAttributes(const std::string& printer) {
    return " Version=\"5.3.16\" DotMatrixReport=\"False\" IniFile=\"\\Software\\Veda Rudevod\""
           " PreviewOptions.Buttons=\"4095\" PreviewOptions.Zoom=\"1\" PrintOptions.Printer=\"" +
           printer +
           "\" PrintOptions.PrintOnSheet=\"0\" ReportOptions.CreateDate=\"45000.5\""
           " ReportOptions.Description.Text=\"\" ReportOptions.LastChange=\"45000.5\""
           " ScriptLanguage=\"PascalScript\" ScriptText.Text=\"begin&#13;&#10;&#13;&#10;end.\"";
}

TEST(ReportWriting, ClearedReportIsOneSelfClosingElement) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    EXPECT_EQ(SaveReportToString(report),
              std::string(kHeader) + "<TfrxReport" + ClearedReportAttributes("预设") + "/>\r\n");
}

TEST(ReportWriting, ClearResetsEverythingItOwnsAndKeepsTheRest) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    new TfrxReportPage(&report);
    report.Variables.SetVariable("A", TVariant("1"));
    report.SetDataSetName("Missing");
    report.DotMatrixReport = true;
    report.ParentReport = "parent.fr3";
    report.ScriptLanguage = "C++Script";
    report.ScriptText.Lines = {"x"};
    report.OnRunDialogs = report.OnStartReport = report.OnStopReport = "Handler";
    report.EngineOptions.ConvertNulls = false;
    report.EngineOptions.DoublePass = true;
    report.EngineOptions.IgnoreDevByZero = true;
    report.PreviewOptions.OutlineExpand = false;
    report.PreviewOptions.OutlineVisible = true;
    report.PreviewOptions.OutlineWidth = 1;
    report.PreviewOptions.PagesInCache = 2;
    report.PreviewOptions.ThumbnailVisible = true;
    report.PrintOptions.Copies = 3;
    report.PrintOptions.Collate = false;
    report.PrintOptions.PageNumbers = "1-2";
    report.PrintOptions.Printer = "Laser";
    report.PrintOptions.PrintMode = TfrxPrintMode::pmScale;
    report.PrintOptions.PrintOnSheet = 2;
    report.PrintOptions.PrintPages = TfrxPrintPages::ppOdd;
    report.PrintOptions.Reverse = true;
    report.PrintOptions.ShowDialog = false;
    TfrxReportOptions& options = report.ReportOptions;
    options.Author = options.ConnectionName = options.InitString = options.Name = options.Password = "x";
    options.VersionBuild = options.VersionMajor = options.VersionMinor = options.VersionRelease = "1";
    options.Compressed = true;
    options.Description.Lines = {"d"};
    options.CreateDate = options.LastChange = 1;
    report.Clear();
    EXPECT_EQ(SaveReportToString(report),
              std::string(kHeader) + "<TfrxReport" + ClearedReportAttributes("预设") + "/>\r\n");

    // Clear leaves these alone.
    report.IniFile = "\\Software\\Other";
    report.OldStyleProgress = true;
    report.ShowProgress = false;
    report.StoreInDFM = false;
    report.OnReportPrint = "Printed";
    report.EngineOptions.MaxMemSize = 20;
    report.EngineOptions.NewSilentMode = TfrxSilentMode::simReThrow;
    report.PreviewOptions.Buttons = 1;
    report.PreviewOptions.Zoom = 2;
    report.PreviewOptions.Modal = false;
    report.Clear();
    EXPECT_EQ(TfrxXMLSerializer(&report).ObjToXML(report),
              " Version=\"5.3.16\" DotMatrixReport=\"False\" EngineOptions.MaxMemSize=\"20\""
              " EngineOptions.NewSilentMode=\"simReThrow\" IniFile=\"\\Software\\Other\" OldStyleProgress=\"True\""
              " PreviewOptions.Buttons=\"1\" PreviewOptions.Modal=\"False\" PreviewOptions.Zoom=\"2\""
              " PrintOptions.Printer=\"预设\" PrintOptions.PrintOnSheet=\"0\" ReportOptions.CreateDate=\"45000.5\""
              " ReportOptions.Description.Text=\"\" ReportOptions.LastChange=\"45000.5\""
              " ScriptLanguage=\"PascalScript\" ScriptText.Text=\"begin&#13;&#10;&#13;&#10;end.\""
              " ShowProgress=\"False\" StoreInDFM=\"False\" OnReportPrint=\"Printed\"");
}

TEST(ReportWriting, ChildrenFollowInTreeOrderWithIndentation) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    auto* page = new TfrxReportPage(&report);
    page->SetName("Page1");
    auto* view = new test::TfrxProbeView(page);
    view->SetName("Probe1");
    const std::string doc = SaveReportToString(report);
    const std::string expectedTail =
        "  <TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\" PaperSize=\"9\""
        " LeftMargin=\"0\" RightMargin=\"0\" TopMargin=\"0\" BottomMargin=\"0\" ColumnWidth=\"0\""
        " ColumnPositions.Text=\"\" HGuides.Text=\"\" VGuides.Text=\"\">\r\n"
        "    <TfrxProbeView Name=\"Probe1\" Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\"/>\r\n"
        "  </TfrxReportPage>\r\n"
        "</TfrxReport>\r\n";
    ASSERT_GE(doc.size(), expectedTail.size());
    EXPECT_EQ(doc.substr(doc.size() - expectedTail.size()), expectedTail);
    EXPECT_EQ(doc.substr(0, std::string(kHeader).size() + 11), std::string(kHeader) + "<TfrxReport");
}

TEST(ReportWriting, VariablesAreANestedElement) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    report.Variables.SetVariable(" Cat", TVariant(""));
    report.Variables.SetVariable("Total", TVariant("[Sum] & <x>"));
    TfrxXMLItem root;
    TfrxXMLSerializer(&report).WriteRootComponent(report, true, root);
    ASSERT_EQ(root.Count(), 1);
    const TfrxXMLItem& vars = root.Items(0);
    EXPECT_EQ(vars.Name, "Variables");
    ASSERT_EQ(vars.Count(), 2);
    EXPECT_EQ(vars.Items(0).Text, " Name=\" Cat\"");
    EXPECT_EQ(vars.Items(1).Text, " Name=\"Total\" Value=\"[Sum] &#38; &#60;x&#62;\"");
}

TEST(ReportWriting, KindsFollowTheirRules) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    auto* page = new TfrxReportPage(&report);
    auto* view = new test::TfrxProbeView(page);
    view->SetBounds(12.5, 0.00001, 1e15, -3.77953);
    view->Visibility = vsPreview | vsPrint;  // a set, by its bit mask
    view->ShiftMode = TfrxShiftMode::smDontShift;
    view->Hint = "a\r\nb";
    view->Hyperlink().Kind = TfrxHyperlinkKind::hkAnchor;
    view->SetPrintable(false);  // never stored, but changes Visibility
    EXPECT_EQ(TfrxXMLSerializer(&report).ObjToXML(*view),
              " ShiftMode=\"smDontShift\" Left=\"12.5\" Top=\"1E-5\" Width=\"1E15\" Height=\"-3.77953\""
              " Hyperlink.Kind=\"hkAnchor\" Hint=\"a&#13;&#10;b\" Visibility=\"1\"");
}

TEST(ReportWriting, PasswordIsScrambledOnlyWhileSaving) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    report.ReportOptions.Password = "abc";
    const std::string doc = SaveReportToString(report);
    EXPECT_NE(doc.find("ReportOptions.Password=\"klm\""), std::string::npos);
    EXPECT_EQ(report.ReportOptions.Password, "abc");
}

}  // namespace
}  // namespace frx
