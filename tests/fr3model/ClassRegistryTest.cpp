/*
 * Walks every registered class, creates an instance under a suitable parent, names it and
 * serializes it. It also checks that class lookup by name ignores case and returns null for
 * unknown names.
 */
#include <gtest/gtest.h>

#include "fr3model/ClassRegistry.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"

namespace frx {
namespace {

// Every registered class creates a component of itself under the right parent,
// which the generic writer can write.
TEST(ClassRegistry, EveryClassCreatesItselfAndIsWritable) {
    TfrxReport report;
    auto* page = &report.Add<TfrxReportPage>();
    auto* dialog = &report.Add<TfrxDialogPage>();
    for (const ClassInfo* info : RegisteredClasses()) {
        ASSERT_NE(info->Create(), nullptr) << info->Name();
        // The report is the root of the tree, so it is never created under another parent.
        if (info == &TfrxReport::StaticClassInfo()) continue;
        // Pages hang off the report, dialog controls off the dialog page, and everything else off
        // the report page.
        const bool onReport = info->InheritsFrom(TfrxPage::StaticClassInfo());
        const bool onDialog = info->Name().ends_with("Control") || info->Name() == "TfrxDBLookupComboBox";
        TfrxComponent* owner = onReport ? static_cast<TfrxComponent*>(&report)
                               : onDialog ? static_cast<TfrxComponent*>(dialog) : page;
        TfrxComponent* c = &info->Create()(*owner);
        EXPECT_EQ(&c->GetClassInfo(), info);
        EXPECT_EQ(c->Parent(), owner);
        c->CreateUniqueName();
        EXPECT_FALSE(c->Name().empty()) << info->Name();
        EXPECT_NO_THROW(TfrxXMLSerializer(&report).ObjToXML(*c)) << info->Name();
    }
    // The lowercase spelling still finds TfrxMemoView.
    EXPECT_EQ(FindClass("tfrxmemoview"), &TfrxMemoView::StaticClassInfo());
    EXPECT_EQ(FindClass("TfrxNoSuchView"), nullptr);
}

}  // namespace
}  // namespace frx
