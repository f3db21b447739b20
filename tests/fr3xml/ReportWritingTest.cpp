/*
 * Tests the XML written for reports: exact attribute text and its order, escaping, number formats,
 * element order and indentation, naming of references, writing to a file, and the password.
 * Reports are built with a clock returning kFixedNow, so the dates written are fixed. Whole
 * documents come from SaveReportToString, and one object's attributes from
 * TfrxXMLSerializer::ObjToXML. Element trees come from test::ReadWrittenElements, which reads back
 * what was written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fr3model/Page.h"
#include "fr3model/Query.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "fr3xml/Serializer.h"
#include "support/TempFolder.h"
#include "support/WrittenElements.h"
#include "support/TestComponents.h"

namespace frx {
namespace {

// The clock value every report here is given, so CreateDate and LastChange are written as 45000.5.
constexpr double kFixedNow = 45000.5;
// The header line the saver writes, ending in CR LF.
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n";

// The attributes of a report left at its defaults, in writing order, with printer filling
// PrintOptions.Printer. The dates come from kFixedNow, and the script text keeps its line breaks
// as &#13;&#10;.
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
    // With no pages, variables or data sets, the report is one self-closing element after the
    // header, followed by CR LF.
    EXPECT_EQ(SaveReportToString(report),
              std::string(kHeader) + "<TfrxReport" + ClearedReportAttributes("预设") + "/>\r\n");
}

TEST(ReportWriting, ClearResetsEverythingItOwnsAndKeepsTheRest) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    report.Add<TfrxReportPage>();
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
    // Clear resets every value set above and removes the page and the variable, so the output
    // matches a fresh report.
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
    // After the second Clear the kept values are still written, in the table's order rather than
    // the order set: EngineOptions.MaxMemSize before IniFile, and OnReportPrint last.
    report.Clear();
    // ObjToXML gives the attribute text alone, each attribute led by a space.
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
    auto* page = &report.Add<TfrxReportPage>();
    page->SetName("Page1");
    auto* view = &page->Add<test::TfrxProbeView>();
    view->SetName("Probe1");
    const std::string doc = SaveReportToString(report);
    // Each level is indented two more spaces and every line ends in CR LF; the page's default
    // values are written even though nothing set them.
    const std::string expectedTail =
        "  <TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\" PaperSize=\"9\""
        " LeftMargin=\"0\" RightMargin=\"0\" TopMargin=\"0\" BottomMargin=\"0\" ColumnWidth=\"0\""
        " ColumnPositions.Text=\"\" HGuides.Text=\"\" VGuides.Text=\"\">\r\n"
        "    <TfrxProbeView Name=\"Probe1\" Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\"/>\r\n"
        "  </TfrxReportPage>\r\n"
        "</TfrxReport>\r\n";
    ASSERT_GE(doc.size(), expectedTail.size());
    EXPECT_EQ(doc.substr(doc.size() - expectedTail.size()), expectedTail);
    // The document starts with the header and then "<TfrxReport", whose 11 characters the length
    // adds.
    EXPECT_EQ(doc.substr(0, std::string(kHeader).size() + 11), std::string(kHeader) + "<TfrxReport");
}

TEST(ReportWriting, VariablesAreANestedElement) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    // A leading space in a name is kept, and an empty value writes no Value attribute.
    report.Variables.SetVariable(" Cat", TVariant(""));
    report.Variables.SetVariable("Total", TVariant("[Sum] & <x>"));
    TfrxXMLDocument doc;
    test::ReadWrittenElements(report, doc);
    const TfrxXMLItem& root = doc.Root();
    // Only Variables sits under the root, since the report has no pages.
    ASSERT_EQ(root.Count(), 1);
    const TfrxXMLItem& vars = root.Items(0);
    EXPECT_EQ(vars.Name, "Variables");
    ASSERT_EQ(vars.Count(), 2);
    EXPECT_EQ(vars.Items(0).Text, " Name=\" Cat\"");
    // Escaping uses numeric references: & < > become &#38; &#60; &#62;.
    EXPECT_EQ(vars.Items(1).Text, " Name=\"Total\" Value=\"[Sum] &#38; &#60;x&#62;\"");
}

TEST(ReportWriting, KindsFollowTheirRules) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    auto* page = &report.Add<TfrxReportPage>();
    auto* view = &page->Add<test::TfrxProbeView>();
    // Numbers are written in their shortest form: 0.00001 as 1E-5 and 1e15 as 1E15, while 12.5 and
    // -3.77953 stay as given.
    view->SetBounds(12.5, 0.00001, 1e15, -3.77953);
    view->Visibility = vsPreview | vsPrint;  // a set, by its bit mask
    view->ShiftMode = TfrxShiftMode::smDontShift;
    view->SetHint("a\r\nb");
    view->Hyperlink().Kind = TfrxHyperlinkKind::hkAnchor;
    view->SetPrintable(false);  // never stored, but changes Visibility
    // Attributes follow the class's table, not the order set, so ShiftMode comes before Left. The
    // hint's CR LF becomes &#13;&#10;, and Visibility is written as the mask 1.
    EXPECT_EQ(TfrxXMLSerializer(&report).ObjToXML(*view),
              " ShiftMode=\"smDontShift\" Left=\"12.5\" Top=\"1E-5\" Width=\"1E15\" Height=\"-3.77953\""
              " Hyperlink.Kind=\"hkAnchor\" Hint=\"a&#13;&#10;b\" Visibility=\"1\"");
}

// With default values included every ordinal is written, and with every string
// set every property shows up: this pins the order of the report's table and of
// its four option tables.
TEST(ReportWriting, WholeReportTableInWritingOrder) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    report.ParentReport = "p";
    report.SetDataSetName("Orders");
    report.EngineOptions.TempDir = "t";
    report.PrintOptions.PageNumbers = "1-2";
    TfrxReportOptions& o = report.ReportOptions;
    o.Author = "a";
    o.ConnectionName = "c";
    o.Description.Lines = {"x", "y"};
    o.InitString = "i";
    o.Name = "n";
    o.Password = "pw";
    // The icon graphic is written as the hex text of ReportOptions.Picture.PropData.
    o.Picture.SetGraphic(TGraphicKind::Icon, "I");
    o.VersionBuild = "4";
    o.VersionMajor = "1";
    o.VersionMinor = "2";
    o.VersionRelease = "3";
    report.OnRunDialogs = "d";
    report.OnStartReport = "s";
    report.OnStopReport = "e";
    report.OnReportPrint = "r";

    TfrxXMLSerializer serializer(&report);
    // With default values included, even a zero Tag and every false flag are written.
    serializer.SerializeDefaultValues = true;
    EXPECT_EQ(serializer.ObjToXML(report),
              " Tag=\"0\" Version=\"5.3.16\" ParentReport=\"p\" DataSetName=\"Orders\" DotMatrixReport=\"False\""
              " EngineOptions.ConvertNulls=\"True\" EngineOptions.DoublePass=\"False\" EngineOptions.MaxMemSize=\"10\""
              " EngineOptions.PrintIfEmpty=\"True\" EngineOptions.SilentMode=\"False\""
              " EngineOptions.NewSilentMode=\"simMessageBoxes\" EngineOptions.TempDir=\"t\""
              " EngineOptions.UseFileCache=\"False\" EngineOptions.IgnoreDevByZero=\"False\""
              " IniFile=\"\\Software\\Veda Rudevod\" OldStyleProgress=\"False\""
              " PreviewOptions.AllowEdit=\"True\" PreviewOptions.Buttons=\"4095\" PreviewOptions.DoubleBuffered=\"True\""
              " PreviewOptions.Maximized=\"True\" PreviewOptions.MDIChild=\"False\" PreviewOptions.Modal=\"True\""
              " PreviewOptions.OutlineExpand=\"True\" PreviewOptions.OutlineVisible=\"False\""
              " PreviewOptions.OutlineWidth=\"120\" PreviewOptions.PagesInCache=\"50\""
              " PreviewOptions.ThumbnailVisible=\"False\" PreviewOptions.ShowCaptions=\"False\" PreviewOptions.Zoom=\"1\""
              " PreviewOptions.ZoomMode=\"zmDefault\" PreviewOptions.PictureCacheInFile=\"False\""
              " PrintOptions.Copies=\"1\" PrintOptions.Collate=\"True\" PrintOptions.PageNumbers=\"1-2\""
              " PrintOptions.Printer=\"预设\" PrintOptions.PrintMode=\"pmDefault\" PrintOptions.PrintOnSheet=\"0\""
              " PrintOptions.PrintPages=\"ppAll\" PrintOptions.Reverse=\"False\" PrintOptions.ShowDialog=\"True\""
              " ReportOptions.Author=\"a\" ReportOptions.Compressed=\"False\" ReportOptions.ConnectionName=\"c\""
              " ReportOptions.CreateDate=\"45000.5\" ReportOptions.Description.Text=\"x&#13;&#10;y\""
              " ReportOptions.InitString=\"i\" ReportOptions.Name=\"n\" ReportOptions.LastChange=\"45000.5\""
              " ReportOptions.Password=\"pw\" ReportOptions.Picture.PropData=\"04446174610A07000000055449636F6E49\""
              " ReportOptions.VersionBuild=\"4\" ReportOptions.VersionMajor=\"1\" ReportOptions.VersionMinor=\"2\""
              " ReportOptions.VersionRelease=\"3\" ScriptLanguage=\"PascalScript\""
              " ScriptText.Text=\"begin&#13;&#10;&#13;&#10;end.\" ShowProgress=\"True\" StoreInDFM=\"True\""
              " OnRunDialogs=\"d\" OnStartReport=\"s\" OnStopReport=\"e\" OnReportPrint=\"r\"");
}

// The report's element holds the data sets in use, then the variables, then its
// pages; a data set is named by the component's name and its user name.
TEST(ReportWriting, DataSetsAndVariablesPrecedeThePages) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    auto* page = &report.Add<TfrxReportPage>();
    page->SetName("Page1");
    auto* query = &page->Add<TfrxIBXQuery>();
    query->SetName("Query1");
    query->SetUserName("Orders");
    // Registering the query as a data set in use makes the report write a Datasets element.
    report.DataSets.Add(query);
    report.Variables.SetVariable("Total", TVariant("1"));

    TfrxXMLDocument doc;
    test::ReadWrittenElements(report, doc);
    const TfrxXMLItem& root = doc.Root();
    ASSERT_EQ(root.Count(), 3);
    // The elements come in this order: Datasets, Variables, then the page.
    EXPECT_EQ(root.Items(0).Name, "Datasets");
    ASSERT_EQ(root.Items(0).Count(), 1);
    EXPECT_EQ(root.Items(0).Items(0).Name, "item");
    // Each data set is an item element naming the component and then its user name.
    EXPECT_EQ(root.Items(0).Items(0).Text, " DataSet=\"Query1\" DataSetName=\"Orders\"");
    EXPECT_EQ(root.Items(1).Name, "Variables");
    EXPECT_EQ(root.Items(2).Name, "TfrxReportPage");
    ASSERT_EQ(root.Items(2).Count(), 1);
    // The query's own element under the page starts with its Name; the 15 characters are the
    // space, Name=, the two quotes and Query1.
    EXPECT_EQ(root.Items(2).Items(0).Text.substr(0, 15), " Name=\"Query1\" ");
}

// A reference is written by name when the component belongs to no one, to the
// writing root, or to the root report's own owner; a component of another report
// is not named at all.
TEST(ReportWriting, ReferenceNamesDependOnTheOwner) {
    TfrxReport outer;
    auto* report = &outer.Add<TfrxReport>();  // a report owned by another
    auto* page = &report->Add<TfrxReportPage>();
    auto* own = &page->Add<test::TfrxProbeView>();
    own->SetName("Own");
    auto* outerPage = &outer.Add<TfrxReportPage>();
    auto* besideReport = &outerPage->Add<test::TfrxProbeView>();
    besideReport->SetName("Beside");
    test::TfrxProbeView loose(nullptr);
    loose.SetName("Loose");
    TfrxReport other;
    auto* foreign = &other.Add<TfrxReportPage>().Add<test::TfrxProbeView>();
    foreign->SetName("Foreign");

    // A null component has no name.
    EXPECT_EQ(frxReferenceName(report, nullptr), "");
    EXPECT_EQ(frxReferenceName(report, &loose), "Loose");
    // A component owned within the writing root is named.
    EXPECT_EQ(frxReferenceName(report, own), "Own");
    EXPECT_EQ(frxReferenceName(report, besideReport), "Beside");
    // A component of another report is not named.
    EXPECT_EQ(frxReferenceName(report, foreign), "");
    EXPECT_EQ(frxReferenceName(page, besideReport), "");  // the rule for the owner's owner is a report's
}

TEST(ReportWriting, PreviewIsNeverNamedInTheFile) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    test::TfrxProbeView preview(nullptr);
    preview.SetName("Preview1");
    report.Preview = &preview;
    // The preview is not written, and saving leaves the report's Preview pointer as it was.
    EXPECT_EQ(SaveReportToString(report).find("Preview="), std::string::npos);
    EXPECT_EQ(report.Preview, &preview);
}

TEST(ReportWriting, SavingToAFileWritesTheDocumentAndReportsAFailureWithThePath) {
    namespace fs = std::filesystem;
    // A temporary folder holds the files written here.
    const test::TempFolder temp;
    const fs::path& dir = temp.Path();
    TfrxReport report(nullptr, [] { return kFixedNow; });
    report.ReportOptions.Password = "abc";

    const fs::path target = dir / "a.fr3";
    // The target starts with other content, which saving replaces.
    std::ofstream(target) << "old";
    SaveReportToFile(report, target);
    // The file holds exactly the bytes SaveReportToString gives.
    EXPECT_EQ(test::ReadFileBytes(target), SaveReportToString(report));

    // A path under a folder that does not exist must make saving throw.
    const fs::path missing = dir / "missing" / "a.fr3";
    try {
        SaveReportToFile(report, missing);
        ADD_FAILURE() << "saving into a missing folder succeeded";
    } catch (const std::exception& e) {
        // The message must begin with Cannot create file, the path in quotes and a full stop.
        EXPECT_EQ(std::string(e.what()).find("Cannot create file \"" + missing.string() + "\". "), 0u) << e.what();
    }
    // The plain password is back after both saves, the failed one included.
    EXPECT_EQ(report.ReportOptions.Password, "abc");
}

// A string list is its lines each followed by CR LF, less one final CR LF, and is
// written also when empty.
TEST(ReportWriting, StringListsDropOneFinalLineBreak) {
    const struct {
        std::vector<std::string> lines;
        const char* written;
    } cases[] = {
        {{}, ""},
        {{""}, ""},
        {{"a"}, "a"},
        {{"a", ""}, "a&#13;&#10;"},
        {{"", ""}, "&#13;&#10;"},
        {{"a", "b"}, "a&#13;&#10;b"},
    };
    // Each case writes a bare TfrxReportOptions with no root, so only its zero dates and
    // Description show. For example {"a", ""} joins to a, CR LF, nothing, CR LF, and dropping the
    // final CR LF leaves a&#13;&#10;.
    for (const auto& c : cases) {
        TfrxReportOptions options;
        options.Description.Lines = c.lines;
        EXPECT_EQ(TfrxXMLSerializer(nullptr).ObjToXML(options),
                  std::string(" CreateDate=\"0\" Description.Text=\"") + c.written + "\" LastChange=\"0\"")
            << c.written;
    }
}

TEST(ReportWriting, PasswordIsScrambledOnlyWhileSaving) {
    TfrxReport report(nullptr, [] { return kFixedNow; });
    report.ReportOptions.Password = "abc";
    const std::string doc = SaveReportToString(report);
    // "abc" is written as "klm", each letter here ten places further on, while the object keeps
    // "abc".
    EXPECT_NE(doc.find("ReportOptions.Password=\"klm\""), std::string::npos);
    EXPECT_EQ(report.ReportOptions.Password, "abc");
}

}  // namespace
}  // namespace frx
