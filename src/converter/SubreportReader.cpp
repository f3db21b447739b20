/*
 * Reads a sub-report record. The new component is created first. A page index from the stream then
 * picks a page that has already been read. If it is a report page, it is linked as the sub-page
 * and given zero margins.
 */
#include "converter/RecordReaders.h"

#include "converter/Fr2Error.h"
#include "converter/NewView.h"
#include "converter/ReaderState.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3model/Subreport.h"

namespace frx {

void ReadSubReportView(TfrxReaderState& state) {
    auto& subreport = ReadNewComponent<TfrxSubreport>(state);

    const std::int32_t index = state.Stream.ReadInt();
    const std::size_t pageCount = state.Report.PagesCount();
    // Only pages read before this record count: an index of 3 in a report of 3 pages throws.
    if (index < 0 || static_cast<std::size_t>(index) >= pageCount)
        throw Fr2Error("sub-report page index " + std::to_string(index) + " is out of bounds: the report has " +
                       std::to_string(pageCount) + " pages");
    TfrxPage* page = state.Report.Pages(static_cast<std::size_t>(index));
    auto* reportPage = frxCast<TfrxReportPage>(page);
    if (!reportPage) {
        // FR3 sub-reports print report pages only.
        LogNote(state, "sub-report page " + std::to_string(index) + " is a dialog page: not linked");
        return;
    }
    subreport.SetSubPage(reportPage);
    // A page that is still unnamed gets a generated name here, and the note reports it.
    if (reportPage->Name().empty()) {
        reportPage->CreateUniqueName();
        LogNote(state, "sub-report page " + std::to_string(index) + " named " + reportPage->Name());
    }
    // The objects of that page, read after this record, then keep their FR2 positions.
    reportPage->LeftMargin = reportPage->RightMargin = reportPage->TopMargin = reportPage->BottomMargin = 0;
}

}  // namespace frx
