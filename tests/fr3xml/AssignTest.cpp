/*
 * Tests AssignComponent, which copies a source view's properties onto a target and returns the
 * attributes it could not apply. The fixture puts two memos on one page, source made first and
 * target second. The WordWrap, HAlign and Rotation defaults reach the target, but GapX at 2 does
 * not, and empty strings leave the target's values alone. The font comes only when the source has
 * its own, and collections follow the writer's rules. References resolve in the target's report,
 * the target's children are removed, and properties the target class lacks come back as problems.
 */
#include "fr3xml/Assign.h"

#include <gtest/gtest.h>

#include <vector>

#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "support/TestComponents.h"

namespace frx {
namespace {

// Members initialize in declaration order, so page exists before NewMemo adds source and then
// target.
struct Assigning : ::testing::Test {
    TfrxReport report;
    TfrxReportPage* page = &report.Add<TfrxReportPage>();
    TfrxMemoView* source = NewMemo();
    TfrxMemoView* target = NewMemo();

    TfrxMemoView* NewMemo() {
        auto* m = &page->Add<TfrxMemoView>();
        // Gives each memo a distinct name, so FindObject and the name check can tell them apart.
        m->CreateUniqueName();
        return m;
    }
};

TEST_F(Assigning, ValuesEqualToTheirDefaultsReachTheTarget) {
    // Each of these differs from the source's default value, so the checks below show which
    // defaults overwrite them.
    target->WordWrap = false;
    target->HAlign = TfrxHAlign::haRight;
    target->SetRotation(90);
    target->GapX = 7;  // stored only when not 2, so the source's 2 is not carried
    target->SetBounds(1, 2, 3, 4);
    source->SetBounds(10, 20, 30, 40);

    // An empty problem list means every attribute taken from the source was applied.
    EXPECT_EQ(AssignComponent(*target, *source), std::vector<AttributeProblem>{});
    EXPECT_TRUE(target->WordWrap);
    EXPECT_EQ(target->HAlign, TfrxHAlign::haLeft);
    EXPECT_EQ(target->Rotation(), 0);
    EXPECT_EQ(target->GapX, 7);
    // Bounds are carried whole: Left 10 and Height 40 replace 1 and 4.
    EXPECT_EQ(target->Left(), 10);
    EXPECT_EQ(target->Height(), 40);
}

TEST_F(Assigning, EmptyStringsLeaveTheTargetsAndTextAlwaysArrives) {
    target->DataField = "Kept";
    target->SetTagStr("Kept too");
    target->SetText("old");
    source->SetHint("from source");

    AssignComponent(*target, *source);
    // DataField and TagStr are empty on the source, so the target keeps its own values.
    EXPECT_EQ(target->DataField, "Kept");
    EXPECT_EQ(target->TagStr(), "Kept too");
    EXPECT_EQ(target->Hint(), "from source");
    // The source's empty text still replaces old, unlike the other empty strings.
    EXPECT_TRUE(target->Memo().Empty());
    EXPECT_EQ(target->Name(), "Memo2");  // the source's element carries no name
}

TEST_F(Assigning, FontArrivesOnlyWhenTheSourceHasItsOwn) {
    target->Font().SetName("Courier New");
    AssignComponent(*target, *source);  // ParentFont True: the target takes the page's font
    EXPECT_EQ(target->Font().Name(), "Arial");
    EXPECT_TRUE(target->ParentFont());

    // Naming a font on the source gives it a font of its own, so name and colour travel and the
    // target's ParentFont turns off.
    source->Font().SetName("Tahoma");
    source->Font().SetColor(255);
    AssignComponent(*target, *source);
    EXPECT_EQ(target->Font().Name(), "Tahoma");
    EXPECT_EQ(target->Font().Color(), 255);
    EXPECT_FALSE(target->ParentFont());
}

TEST_F(Assigning, CollectionsArriveOnlyUnderTheirWritingRules) {
    target->Highlights().Add().Condition = "target's";
    target->Frame().Typ = ftTop;
    source->Highlights().Add().Condition = "  ";  // blank: not written

    AssignComponent(*target, *source);
    // The source's blank condition is not written, so the target's own highlight survives
    // untouched.
    ASSERT_EQ(target->Highlights().Count(), 1u);
    EXPECT_EQ(target->Highlights()[0].Condition, "target's");
    EXPECT_EQ(target->Frame().Typ, ftTop);  // an empty Typ is not written

    // Two highlights and three formats are now written, so they replace the target's lists item by
    // item.
    source->Highlights()[0].Condition = "a";
    source->Highlights().Add().Condition = "b";
    source->Formats().Add().FormatStr = "#";
    source->Formats().Add().FormatStr = "0.0";
    source->Formats().Add().Kind = TfrxFormatKind::fkBoolean;
    EXPECT_EQ(AssignComponent(*target, *source), std::vector<AttributeProblem>{});
    ASSERT_EQ(target->Highlights().Count(), 2u);
    EXPECT_EQ(target->Highlights()[0].Condition, "a");
    EXPECT_EQ(target->Highlights()[1].Condition, "b");
    ASSERT_EQ(target->Formats().Count(), 3u);
    EXPECT_EQ(target->Formats()[1].FormatStr, "0.0");
    EXPECT_EQ(target->Formats()[2].Kind, TfrxFormatKind::fkBoolean);

    // Highlight and DisplayFormat address the first item, so this memo carries one of each in
    // single-item form.
    TfrxMemoView* single = NewMemo();
    single->Highlight().Condition = "only";
    single->DisplayFormat().FormatStr = "%d";
    AssignComponent(*target, *single);
    ASSERT_EQ(target->Highlights().Count(), 2u);  // the first item is overwritten
    EXPECT_EQ(target->Highlights()[0].Condition, "only");
    EXPECT_EQ(target->Formats()[0].FormatStr, "%d");
}

TEST_F(Assigning, ReferencesResolveInTheTargetsReportAndChildrenGo) {
    TfrxMemoView* next = NewMemo();
    next->SetName("Next");
    // FlowTo is carried by name and looked up in the target's report, so it must find the same
    // Next object.
    source->SetFlowTo(next);
    auto* child = &target->Add<TfrxMemoView>();
    child->SetName("Child");

    AssignComponent(*target, *source);
    EXPECT_EQ(target->FlowTo(), next);
    // Children the target had before are removed, and they disappear from the report as well.
    EXPECT_TRUE(target->Objects().empty());
    EXPECT_EQ(report.FindObject("Child"), nullptr);
}

TEST_F(Assigning, WhatTheTargetClassLacksIsReported) {
    // TfrxProbeView takes bounds but has no Text, so bounds apply and Text comes back as a
    // problem.
    auto* probe = &page->Add<test::TfrxProbeView>();
    source->SetBounds(5, 6, 7, 8);
    source->SetText("x");
    const std::vector<AttributeProblem> problems = AssignComponent(*probe, *source);
    EXPECT_EQ(probe->Left(), 5);
    EXPECT_FALSE(problems.empty());
    // A problem records the attribute name, the value and the reason, and Text is the last one
    // reported.
    EXPECT_EQ(problems.back(), (AttributeProblem{"Text", "x", "unknown property"}));
}

}  // namespace
}  // namespace frx
