#include <gtest/gtest.h>

#include "fr3model/ClassRegistry.h"
#include "fr3model/Errors.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "support/TestComponents.h"

namespace frx {
namespace {

using test::TfrxProbeView;

struct Tree : ::testing::Test {
    TfrxReport report;
    TfrxReportPage* page = new TfrxReportPage(&report);
};

TEST_F(Tree, CreatingWithOwnerAppendsToParentAndReportOwnsIt) {
    auto* a = new TfrxProbeView(page);
    auto* b = new TfrxProbeView(page);
    EXPECT_EQ(page->Objects(), (std::vector<TfrxComponent*>{a, b}));
    EXPECT_EQ(a->Parent(), page);
    EXPECT_EQ(a->Owner(), &report);
    EXPECT_EQ(a->Report(), &report);
    EXPECT_EQ(a->Page(), page);
}

TEST_F(Tree, UniqueNamesIgnoreCase) {
    auto* a = new TfrxProbeView(page);
    a->SetName("Probe1");
    auto* b = new TfrxProbeView(page);
    b->SetName("probe2");
    auto* c = new TfrxProbeView(page);
    c->CreateUniqueName();
    EXPECT_EQ(c->Name(), "Probe3");
    // Asking again skips its own current name.
    a->CreateUniqueName();
    EXPECT_EQ(a->Name(), "Probe4");
    page->CreateUniqueName();
    EXPECT_EQ(page->Name(), "Page1");
}

// Only a name spelling the candidate itself takes it; the first gap is used.
TEST_F(Tree, UniqueNameTakesTheFirstCandidateNoNameSpells) {
    const struct {
        std::vector<std::string> existing;
        const char* expected;
    } cases[] = {
        {{"Probe01", "Probe1x", "XProbe1", "Probe", "Probe_1"}, "Probe1"},
        {{"Probe1", "Probe3"}, "Probe2"},
        {{"PROBE1", "probe2", "Probe4"}, "Probe3"},
        {{"Probe2", "Probe1", "Probe99999999999999999999"}, "Probe3"},
    };
    for (const auto& c : cases) {
        TfrxReport r;
        auto* p = new TfrxReportPage(&r);
        for (const std::string& name : c.existing) (new TfrxProbeView(p))->SetName(name);
        auto* fresh = new TfrxProbeView(p);
        fresh->CreateUniqueName();
        EXPECT_EQ(fresh->Name(), c.expected) << testing::PrintToString(c.existing);
    }
}

TEST_F(Tree, DuplicateNameRaisesAndKeepsOldName) {
    auto* a = new TfrxProbeView(page);
    a->SetName("MEMO1");
    auto* b = new TfrxProbeView(page);
    b->SetName("Other");
    try {
        b->SetName("Memo1");
        FAIL() << "expected a duplicate-name error";
    } catch (const EDuplicateName& e) {
        EXPECT_STREQ(e.what(), "重复的名称");
    }
    EXPECT_EQ(b->Name(), "Other");
}

TEST_F(Tree, RenamingToSameNameInOtherCaseChangesNothing) {
    auto* a = new TfrxProbeView(page);
    a->SetName("Memo1");
    a->SetName("MEMO1");
    EXPECT_EQ(a->Name(), "Memo1");
}

TEST_F(Tree, InvalidNamesRaiseComponentErrors) {
    auto* a = new TfrxProbeView(page);
    for (const char* bad : {"1abc", "a b", "a-b", "（名）"}) {
        try {
            a->SetName(bad);
            FAIL() << bad;
        } catch (const EComponentError& e) {
            EXPECT_EQ(std::string(e.what()), "''" + std::string(bad) + "'' is not a valid component name");
        }
    }
    a->SetName("名称_1");  // non-ASCII letters are letters
    EXPECT_EQ(a->Name(), "名称_1");
    a->SetName("");
    EXPECT_EQ(a->Name(), "");
}

TEST_F(Tree, DetachedOwnedComponentStillBlocksItsName) {
    auto* a = new TfrxProbeView(page);
    a->SetName("Kept");
    a->SetParent(nullptr);  // the report still owns it
    auto* b = new TfrxProbeView(page);
    try {
        b->SetName("kept");
        FAIL();
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "A component named kept already exists");
    }
}

TEST_F(Tree, UniqueNameSkipsNamesOfDetachedOwnedComponents) {
    auto* a = new TfrxProbeView(page);
    a->SetName("Probe1");
    a->SetParent(nullptr);
    auto* b = new TfrxProbeView(page);
    b->CreateUniqueName();
    EXPECT_EQ(b->Name(), "Probe2");
}

// A component outside any report takes the first name free among its parent's
// descendants.
TEST(UniqueNames, WithoutReportTheParentsDescendantsCount) {
    TfrxProbeView host(nullptr);
    auto* a = new TfrxProbeView(&host);
    a->SetName("Probe1");
    (new TfrxProbeView(a))->SetName("probe2");
    auto* b = new TfrxProbeView(&host);
    b->CreateUniqueName();
    EXPECT_EQ(b->Name(), "Probe3");
}

// The stem is the class name without "Tfrx" and "View", for dialog controls
// without "Tfrx" and "Control"; report pages use "Page".
TEST(UniqueNames, StemsOfTheModelsClasses) {
    const struct {
        const char* className;
        const char* firstName;
    } cases[] = {
        {"TfrxMemoView", "Memo1"},
        {"TfrxDBCrossView", "DBCross1"},
        {"TfrxMasterData", "MasterData1"},
        {"TfrxButtonControl", "Button1"},
        {"TfrxMemoControl", "Memo1"},
        {"TfrxDBLookupComboBox", "DBLookupComboBox1"},
        {"TfrxReportPage", "Page1"},
        {"TfrxDialogPage", "DialogPage1"},
        {"TfrxADOQuery", "ADOQuery1"},
    };
    for (const auto& c : cases) {
        TfrxReport report;
        const ClassInfo* info = FindClass(c.className);
        ASSERT_NE(info, nullptr) << c.className;
        TfrxComponent* component = info->Create()(&report);
        component->CreateUniqueName();
        EXPECT_EQ(component->Name(), c.firstName) << c.className;
    }
}

TEST_F(Tree, DestroyingAComponentDetachesItAndFreesItsName) {
    auto* a = new TfrxProbeView(page);
    a->SetName("Probe1");
    auto* b = new TfrxProbeView(page);
    delete a;
    EXPECT_EQ(page->Objects(), (std::vector<TfrxComponent*>{b}));
    EXPECT_EQ(report.FindObject("Probe1"), nullptr);
    b->SetName("Probe1");
    EXPECT_EQ(b->Name(), "Probe1");
}

TEST_F(Tree, FindObjectSearchesDepthFirstButNotItself) {
    auto* band = new TfrxProbeView(page);
    band->SetName("Band1");
    auto* inner = new TfrxProbeView(band);
    inner->SetName("Inner");
    auto* page2 = new TfrxReportPage(&report);
    auto* later = new TfrxProbeView(page2);
    later->SetName("Later");
    report.SetName("Report1");
    EXPECT_EQ(report.FindObject("inner"), inner);
    EXPECT_EQ(report.FindObject("LATER"), later);
    EXPECT_EQ(report.FindObject("Report1"), nullptr);
    EXPECT_EQ(report.AllObjects(), (std::vector<TfrxComponent*>{page, band, inner, page2, later}));
}

TEST_F(Tree, MovingPutsLastAndMovingToSameParentChangesNothing) {
    auto* a = new TfrxProbeView(page);
    auto* b = new TfrxProbeView(page);
    auto* host = new TfrxProbeView(page);
    a->SetParent(host);
    EXPECT_EQ(page->Objects(), (std::vector<TfrxComponent*>{b, host}));
    EXPECT_EQ(host->Objects(), (std::vector<TfrxComponent*>{a}));
    b->SetParent(page);
    EXPECT_EQ(page->Objects(), (std::vector<TfrxComponent*>{b, host}));
}

TEST_F(Tree, AbsolutePositionSumsUpExceptOnDialogPages) {
    auto* band = new TfrxProbeView(page);
    band->SetBounds(10, 20, 0, 0);
    auto* view = new TfrxProbeView(band);
    view->SetBounds(1, 2, 3, 4);
    EXPECT_EQ(view->AbsLeft(), 11);
    EXPECT_EQ(view->AbsTop(), 22);
    auto* dialog = new TfrxDialogPage(&report);
    dialog->SetBounds(100, 100, 300, 200);
    auto* control = new TfrxProbeView(dialog);
    control->SetBounds(5, 6, 7, 8);
    EXPECT_EQ(control->AbsLeft(), 5);
    EXPECT_EQ(control->AbsTop(), 6);
}

TEST_F(Tree, FontIsInheritedUntilChanged) {
    TFont tahoma;
    tahoma.SetName("Tahoma");
    tahoma.SetSize(12);
    auto* host = new TfrxProbeView(page);
    host->SetFont(tahoma);
    EXPECT_FALSE(host->ParentFont());
    auto* child = new TfrxProbeView(nullptr);
    EXPECT_TRUE(child->ParentFont());
    child->SetParent(host);
    EXPECT_EQ(child->Font().Name(), "Tahoma");
    EXPECT_EQ(child->Font().Size(), 12);
    EXPECT_TRUE(child->ParentFont());
    // A change on the parent reaches children that still inherit.
    host->Font().SetColor(255);
    EXPECT_EQ(child->Font().Color(), 255);
    EXPECT_TRUE(child->ParentFont());
    child->Font().SetSize(9);
    EXPECT_FALSE(child->ParentFont());
    host->Font().SetColor(0);
    EXPECT_EQ(child->Font().Color(), 255);
}

TEST_F(Tree, FontHeightFollowsSizeAt96PixelsPerInch) {
    TFont f;
    EXPECT_EQ(f.Height(), -13);
    f.SetSize(8);
    EXPECT_EQ(f.Height(), -11);
    EXPECT_EQ(f.Size(), 8);
}

TEST(ReportClear, RemovesPagesAndResetsScriptButKeepsVersion) {
    TfrxReport report(nullptr, [] { return 45000.5; });
    auto* page = new TfrxReportPage(&report);
    new TfrxProbeView(page);
    report.ScriptText.Lines = {"x"};
    report.Variables.SetVariable("A", TVariant("1"));
    report.PrintOptions.Copies = 3;
    report.PreviewOptions.Zoom = 2;
    report.Clear();
    EXPECT_EQ(report.PagesCount(), 0u);
    EXPECT_EQ(report.ScriptText.Lines, (std::vector<std::string>{"begin", "", "end."}));
    EXPECT_EQ(report.Version(), "5.3.16");
    EXPECT_EQ(report.Variables.Count(), 0u);
    EXPECT_EQ(report.PrintOptions.Copies, 1);
    EXPECT_EQ(report.PreviewOptions.Zoom, 2);  // kept by Clear
    EXPECT_EQ(report.ReportOptions.CreateDate, 45000.5);
    EXPECT_EQ(report.SystemVariables.front(), "Date");
}

TEST(ReportVersion, SetterKeepsModelVersion) {
    TfrxReport report;
    const PropInfo* version = FindProp(report, "Version");
    ASSERT_NE(version, nullptr);
    version->Set(report, PropValue(std::string("5.1.9")));
    EXPECT_EQ(report.Version(), "5.3.16");
}

TEST(ReportPages, IndexOutOfRangeRaises) {
    TfrxReport report;
    new TfrxDialogPage(&report);
    EXPECT_NE(report.Pages(0), nullptr);
    EXPECT_THROW(report.Pages(1), std::out_of_range);
}

}  // namespace
}  // namespace frx
