// A view without side block reads shared empty values. Reports kept in
// statics are destroyed at exit, after or before those values were made:
// their destruction still reads them, so they must outlive every report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "fr3model/DataBand.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"

namespace frx {
namespace {

TEST(ViewSideBlockDeathTest, ReportInAStaticIsDestroyedCleanlyAtExit) {
    EXPECT_EXIT(
        {
            static const std::unique_ptr<TfrxReport> report = std::make_unique<TfrxReport>();
            // A data band destroyed clears references to it in every view.
            TfrxMemoView& memo = report->Add<TfrxReportPage>().Add<TfrxMasterData>().Add<TfrxMemoView>();
            memo.SetName("Memo1");
            // The writer's reads make the shared values after the report.
            SaveReportToString(*report);
            const TfrxMemoView& view = memo;
            std::exit(view.Hyperlink().Value.empty() && view.Hint().empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace frx
