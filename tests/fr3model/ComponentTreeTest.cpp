/*
 * Tests the component tree: parenting and ownership, unique and validated names, a
 * case-insensitive name index that follows renames, moves, detaching and destruction, absolute
 * positions, and font inheritance. Most tests use TfrxProbeView, whose generated names start with
 * Probe. The last tests cover clearing the report, its version and page indexing.
 */
#include <gtest/gtest.h>

#include "fr3model/ClassRegistry.h"
#include "fr3model/Errors.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "support/TestComponents.h"

namespace frx {
namespace {

using test::TfrxProbeView;

// Copies the Objects() range into a vector so it can be compared with expected child lists.
std::vector<TfrxComponent*> Children(const TfrxComponent& c) {
    const auto objects = c.Objects();
    return {objects.begin(), objects.end()};
}

struct Tree : ::testing::Test {
    TfrxReport report;
    TfrxReportPage* page = &report.Add<TfrxReportPage>();
};

// Add appends under the page in call order; the report is the owner and is reachable from the
// child.
TEST_F(Tree, CreatingWithOwnerAppendsToParentAndReportOwnsIt) {
    auto* a = &page->Add<TfrxProbeView>();
    auto* b = &page->Add<TfrxProbeView>();
    EXPECT_EQ(Children(*page), (std::vector<TfrxComponent*>{a, b}));
    EXPECT_EQ(a->Parent(), page);
    EXPECT_EQ(a->Owner(), &report);
    EXPECT_EQ(a->Report(), &report);
    EXPECT_EQ(a->Page(), page);
}

// Probe1 and probe2 are taken ignoring case, so c gets Probe3. Asking again for a, which holds
// Probe1, skips Probe2 and Probe3 and yields Probe4.
TEST_F(Tree, UniqueNamesIgnoreCase) {
    auto* a = &page->Add<TfrxProbeView>();
    a->SetName("Probe1");
    auto* b = &page->Add<TfrxProbeView>();
    b->SetName("probe2");
    auto* c = &page->Add<TfrxProbeView>();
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
    // Probe01, Probe1x and Probe_1 do not spell Probe1, so it is still free. Case is ignored, and
    // a huge suffix blocks no small number.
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
        auto* p = &r.Add<TfrxReportPage>();
        for (const std::string& name : c.existing) (&p->Add<TfrxProbeView>())->SetName(name);
        auto* fresh = &p->Add<TfrxProbeView>();
        fresh->CreateUniqueName();
        EXPECT_EQ(fresh->Name(), c.expected) << testing::PrintToString(c.existing);
    }
}

// A clash ignoring case raises EDuplicateName with exactly this message, and the earlier name
// stays.
TEST_F(Tree, DuplicateNameRaisesAndKeepsOldName) {
    auto* a = &page->Add<TfrxProbeView>();
    a->SetName("MEMO1");
    auto* b = &page->Add<TfrxProbeView>();
    b->SetName("Other");
    try {
        b->SetName("Memo1");
        FAIL() << "expected a duplicate-name error";
    } catch (const EDuplicateName& e) {
        EXPECT_STREQ(e.what(), "重复的名称");
    }
    EXPECT_EQ(b->Name(), "Other");
}

// A case-only rename is not treated as a clash and keeps the original spelling.
TEST_F(Tree, RenamingToSameNameInOtherCaseChangesNothing) {
    auto* a = &page->Add<TfrxProbeView>();
    a->SetName("Memo1");
    a->SetName("MEMO1");
    EXPECT_EQ(a->Name(), "Memo1");
}

// Names may not start with a digit or contain spaces, hyphens or full-width brackets. The message
// wraps the name in doubled single quotes, and an empty name is allowed.
TEST_F(Tree, InvalidNamesRaiseComponentErrors) {
    auto* a = &page->Add<TfrxProbeView>();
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

// A detached component belongs to the caller: the report forgets it and its
// descendants, and their names are free again.
TEST_F(Tree, DetachedComponentLeavesTheReport) {
    auto* a = &page->Add<TfrxProbeView>();
    a->SetName("Probe1");
    a->Add<TfrxProbeView>().SetName("Inner");
    auto* b = &page->Add<TfrxProbeView>();
    std::unique_ptr<TfrxComponent> taken = a->Detach();
    EXPECT_EQ(taken.get(), a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(Children(*page), (std::vector<TfrxComponent*>{b}));
    EXPECT_EQ(report.FindObject("inner"), nullptr);
    b->CreateUniqueName();
    EXPECT_EQ(b->Name(), "Probe1");
    // Adopted again, it comes last and its names count again.
    page->Adopt(std::move(taken));
    EXPECT_EQ(Children(*page), (std::vector<TfrxComponent*>{b, a}));
    EXPECT_EQ(report.FindObject("INNER"), a->Objects().front());
    // The unique_ptr temporary deletes a at the end of this statement, so a is not used after it.
    EXPECT_THROW(a->Detach()->SetParent(*page), std::logic_error);  // one without parent comes through Adopt
}

// The index behind the look-ups follows renames, moves and destruction.
TEST_F(Tree, LookUpsFollowRenamesMovesAndDestruction) {
    auto* a = &page->Add<TfrxProbeView>();
    a->SetName("First");
    auto* host = &page->Add<TfrxProbeView>();
    host->SetName("Host");
    a->SetName("Renamed");
    EXPECT_EQ(report.FindObject("first"), nullptr);
    EXPECT_EQ(report.FindObject("RENAMED"), a);
    a->SetParent(*host);
    EXPECT_EQ(report.FindObject("renamed"), a);
    TfrxReport other;
    auto& otherPage = other.Add<TfrxReportPage>();
    host->SetParent(otherPage);  // with its child, into another report
    EXPECT_EQ(report.FindObject("Renamed"), nullptr);
    EXPECT_EQ(other.FindObject("Renamed"), a);
    // The name is checked against the other report's index, which now holds a, ignoring case.
    EXPECT_THROW(other.Add<TfrxReportPage>().Add<TfrxProbeView>().SetName("renamed"), EDuplicateName);
    otherPage.DestroyChild(*host);
    EXPECT_EQ(other.FindObject("Renamed"), nullptr);
    EXPECT_EQ(other.FindObject("Host"), nullptr);
}

// Two components may share a name when one came in with it; the first in
// document order is found, and the generated numbers count both.
TEST_F(Tree, SharedNamesAreFoundInDocumentOrder) {
    auto* band = &page->Add<TfrxProbeView>();
    auto* inBand = &band->Add<TfrxProbeView>();
    inBand->SetName("Probe1");
    auto detached = std::make_unique<TfrxProbeView>(nullptr);
    detached->SetName("PROBE1");
    TfrxProbeView& adopted = page->Adopt(std::move(detached));
    EXPECT_EQ(report.FindObject("probe1"), inBand);
    inBand->SetName("Other");
    EXPECT_EQ(report.FindObject("probe1"), &adopted);
    auto* fresh = &page->Add<TfrxProbeView>();
    fresh->CreateUniqueName();
    // Probe1 is still held by the adopted component, so the next free number is 2.
    EXPECT_EQ(fresh->Name(), "Probe2");
}

// A component outside any report takes the first name free among its parent's
// descendants.
TEST(UniqueNames, WithoutReportTheParentsDescendantsCount) {
    TfrxProbeView host(nullptr);
    auto* a = &host.Add<TfrxProbeView>();
    a->SetName("Probe1");
    (&a->Add<TfrxProbeView>())->SetName("probe2");
    auto* b = &host.Add<TfrxProbeView>();
    b->CreateUniqueName();
    EXPECT_EQ(b->Name(), "Probe3");
}

// The stem is the class name without "Tfrx" and "View", for dialog controls
// without "Tfrx" and "Control"; report pages use "Page".
TEST(UniqueNames, StemsOfTheModelsClasses) {
    // Each class is looked up by name and created directly under the report.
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
        TfrxComponent* component = &info->Create()(report);
        component->CreateUniqueName();
        EXPECT_EQ(component->Name(), c.firstName) << c.className;
    }
}

// After destruction the page holds only b, and Probe1 can be reused without a clash.
TEST_F(Tree, DestroyingAComponentDetachesItAndFreesItsName) {
    auto* a = &page->Add<TfrxProbeView>();
    a->SetName("Probe1");
    auto* b = &page->Add<TfrxProbeView>();
    a->Parent()->DestroyChild(*a);
    EXPECT_EQ(Children(*page), (std::vector<TfrxComponent*>{b}));
    EXPECT_EQ(report.FindObject("Probe1"), nullptr);
    b->SetName("Probe1");
    EXPECT_EQ(b->Name(), "Probe1");
}

// AllObjects lists the tree depth first, each parent before its children. FindObject searches that
// list, so it never returns the report itself.
TEST_F(Tree, FindObjectSearchesDepthFirstButNotItself) {
    auto* band = &page->Add<TfrxProbeView>();
    band->SetName("Band1");
    auto* inner = &band->Add<TfrxProbeView>();
    inner->SetName("Inner");
    auto* page2 = &report.Add<TfrxReportPage>();
    auto* later = &page2->Add<TfrxProbeView>();
    later->SetName("Later");
    report.SetName("Report1");
    EXPECT_EQ(report.FindObject("inner"), inner);
    EXPECT_EQ(report.FindObject("LATER"), later);
    EXPECT_EQ(report.FindObject("Report1"), nullptr);
    EXPECT_EQ(report.AllObjects(), (std::vector<TfrxComponent*>{page, band, inner, page2, later}));
}

// Moving under host puts a last there. Setting b's parent to the page it is already on leaves the
// order unchanged.
TEST_F(Tree, MovingPutsLastAndMovingToSameParentChangesNothing) {
    auto* a = &page->Add<TfrxProbeView>();
    auto* b = &page->Add<TfrxProbeView>();
    auto* host = &page->Add<TfrxProbeView>();
    a->SetParent(*host);
    EXPECT_EQ(Children(*page), (std::vector<TfrxComponent*>{b, host}));
    EXPECT_EQ(Children(*host), (std::vector<TfrxComponent*>{a}));
    b->SetParent(*page);
    EXPECT_EQ(Children(*page), (std::vector<TfrxComponent*>{b, host}));
}

// Positions add up through parents: 10+1 gives 11 and 20+2 gives 22. The dialog page's own 100
// offset is not added, so the control stays at 5 and 6.
TEST_F(Tree, AbsolutePositionSumsUpExceptOnDialogPages) {
    auto* band = &page->Add<TfrxProbeView>();
    band->SetBounds(10, 20, 0, 0);
    auto* view = &band->Add<TfrxProbeView>();
    view->SetBounds(1, 2, 3, 4);
    EXPECT_EQ(view->AbsLeft(), 11);
    EXPECT_EQ(view->AbsTop(), 22);
    auto* dialog = &report.Add<TfrxDialogPage>();
    dialog->SetBounds(100, 100, 300, 200);
    auto* control = &dialog->Add<TfrxProbeView>();
    control->SetBounds(5, 6, 7, 8);
    EXPECT_EQ(control->AbsLeft(), 5);
    EXPECT_EQ(control->AbsTop(), 6);
}

// Adopting a parentless component with ParentFont true copies host's Tahoma 12. Later changes on
// host reach it until it changes its own font, which clears ParentFont and stops the copying.
TEST_F(Tree, FontIsInheritedUntilChanged) {
    TFont tahoma;
    tahoma.SetName("Tahoma");
    tahoma.SetSize(12);
    auto* host = &page->Add<TfrxProbeView>();
    host->SetFont(tahoma);
    EXPECT_FALSE(host->ParentFont());
    auto fresh = std::make_unique<TfrxProbeView>(nullptr);
    EXPECT_TRUE(fresh->ParentFont());
    auto* child = &host->Adopt(std::move(fresh));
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

// Height is minus Size×96/72, rounded: size 8 gives 10.67, so the height is -11.
TEST_F(Tree, FontHeightFollowsSizeAt96PixelsPerInch) {
    TFont f;
    EXPECT_EQ(f.Height(), -13);
    f.SetSize(8);
    EXPECT_EQ(f.Height(), -11);
    EXPECT_EQ(f.Size(), 8);
}

// Clear drops pages, variables and print copies and resets the script, but keeps the version and
// preview zoom. The creation date comes from the clock passed to the constructor.
TEST(ReportClear, RemovesPagesAndResetsScriptButKeepsVersion) {
    TfrxReport report(nullptr, [] { return 45000.5; });
    auto* page = &report.Add<TfrxReportPage>();
    page->Add<TfrxProbeView>();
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

// Writing Version through the property table is accepted, but the report keeps reporting its own
// model version.
TEST(ReportVersion, SetterKeepsModelVersion) {
    TfrxReport report;
    const PropInfo* version = FindProp(report, "Version");
    ASSERT_NE(version, nullptr);
    version->Set(report, PropValue(std::string("5.1.9")));
    EXPECT_EQ(report.Version(), "5.3.16");
}

// Pages() throws std::out_of_range for an index past the last page.
TEST(ReportPages, IndexOutOfRangeRaises) {
    TfrxReport report;
    report.Add<TfrxDialogPage>();
    EXPECT_NE(report.Pages(0), nullptr);
    EXPECT_THROW(report.Pages(1), std::out_of_range);
}

}  // namespace
}  // namespace frx
