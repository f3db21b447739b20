/*
 * Collects the metadata of the creatable component classes into one table and finds a class by
 * element name. RegisteredClasses builds the table on its first call by calling each class's
 * StaticClassInfo, which creates that class's metadata if needed. FindClass scans the table with
 * an ASCII case-insensitive compare.
 */
#include "fr3model/ClassRegistry.h"

#include <array>

#include "fr3model/Bands.h"
#include "fr3model/BarCodeView.h"
#include "fr3model/ButtonControls.h"
#include "fr3model/ChartView.h"
#include "fr3model/CheckBoxView.h"
#include "fr3model/CrossView.h"
#include "fr3model/DBDataSet.h"
#include "fr3model/DBLookupControl.h"
#include "fr3model/DataBand.h"
#include "fr3model/Database.h"
#include "fr3model/GroupBand.h"
#include "fr3model/LineView.h"
#include "fr3model/ListControls.h"
#include "fr3model/Memo.h"
#include "fr3model/OLEView.h"
#include "fr3model/Page.h"
#include "fr3model/PictureView.h"
#include "fr3model/Query.h"
#include "fr3model/Report.h"
#include "fr3model/RichView.h"
#include "fr3model/ShapeView.h"
#include "fr3model/Subreport.h"
#include "fr3model/Table.h"
#include "fr3model/TextControls.h"
#include "platform/TextUtil.h"

namespace frx {

// The order is fixed: pages, then bands, views, dialog controls and data components. Only these
// listed classes appear, so base classes such as TfrxBand, TfrxView and TfrxDialogControl are
// never returned by FindClass.
std::span<const ClassInfo* const> RegisteredClasses() {
    // Built on first use: class metadata are function-local statics themselves.
    static const std::array classes = {
        &TfrxReport::StaticClassInfo(),
        &TfrxReportPage::StaticClassInfo(),
        &TfrxDialogPage::StaticClassInfo(),
        &TfrxDataPage::StaticClassInfo(),
        // Bands
        &TfrxReportTitle::StaticClassInfo(),
        &TfrxReportSummary::StaticClassInfo(),
        &TfrxPageHeader::StaticClassInfo(),
        &TfrxPageFooter::StaticClassInfo(),
        &TfrxHeader::StaticClassInfo(),
        &TfrxFooter::StaticClassInfo(),
        &TfrxColumnHeader::StaticClassInfo(),
        &TfrxColumnFooter::StaticClassInfo(),
        &TfrxChild::StaticClassInfo(),
        &TfrxOverlay::StaticClassInfo(),
        &TfrxNullBand::StaticClassInfo(),
        &TfrxDataBand::StaticClassInfo(),
        &TfrxMasterData::StaticClassInfo(),
        &TfrxDetailData::StaticClassInfo(),
        &TfrxSubdetailData::StaticClassInfo(),
        &TfrxDataBand4::StaticClassInfo(),
        &TfrxDataBand5::StaticClassInfo(),
        &TfrxDataBand6::StaticClassInfo(),
        &TfrxGroupHeader::StaticClassInfo(),
        &TfrxGroupFooter::StaticClassInfo(),
        // Views
        &TfrxMemoView::StaticClassInfo(),
        &TfrxPictureView::StaticClassInfo(),
        &TfrxLineView::StaticClassInfo(),
        &TfrxShapeView::StaticClassInfo(),
        &TfrxSubreport::StaticClassInfo(),
        &TfrxRichView::StaticClassInfo(),
        &TfrxChartView::StaticClassInfo(),
        &TfrxBarCodeView::StaticClassInfo(),
        &TfrxCheckBoxView::StaticClassInfo(),
        &TfrxOLEView::StaticClassInfo(),
        &TfrxDBCrossView::StaticClassInfo(),
        // Dialog controls
        &TfrxLabelControl::StaticClassInfo(),
        &TfrxEditControl::StaticClassInfo(),
        &TfrxMemoControl::StaticClassInfo(),
        &TfrxButtonControl::StaticClassInfo(),
        &TfrxCheckBoxControl::StaticClassInfo(),
        &TfrxRadioButtonControl::StaticClassInfo(),
        &TfrxListBoxControl::StaticClassInfo(),
        &TfrxComboBoxControl::StaticClassInfo(),
        &TfrxDateEditControl::StaticClassInfo(),
        &TfrxDBLookupComboBox::StaticClassInfo(),
        // Data components
        &TfrxDBDataset::StaticClassInfo(),
        &TfrxIBXDatabase::StaticClassInfo(),
        &TfrxIBXTable::StaticClassInfo(),
        &TfrxIBXQuery::StaticClassInfo(),
        &TfrxADODatabase::StaticClassInfo(),
        &TfrxADOTable::StaticClassInfo(),
        &TfrxADOQuery::StaticClassInfo(),
    };
    // Converts to a span over the static array, which stays valid after return; a local array here
    // would leave the span dangling.
    return classes;
}

// Linear search in table order that returns the first match; for example, "tfrxmemoview" matches
// TfrxMemoView because case is ignored.
const ClassInfo* FindClass(std::string_view name) {
    // Each call walks the table, so a name no class has costs one compare per registered class.
    for (const ClassInfo* c : RegisteredClasses())
        if (SameTextAscii(c->Name(), name)) return c;
    // An unknown name gives nullptr, which callers must check before creating a component.
    return nullptr;
}

}  // namespace frx
