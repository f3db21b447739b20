/*
 * Registers the data band's properties and the class information of its six level subclasses,
 * which differ only by class name. DataSet and DataSetName go through the band's data set link,
 * and RowCount goes through the virtual data source. The destructor clears references to the band
 * before its members go.
 */
#include "fr3model/DataBand.h"

#include "fr3model/BandRows.h"
#include "fr3model/DataSet.h"
#include "fr3model/References.h"

namespace frx {

namespace rows = band_rows;

using D = TfrxDataBand;
const ClassInfo& TfrxDataBand::StaticClassInfo() {
    static const PropInfo props[] = {
        rows::AllowSplit,
        rows::Child,
        Int<&D::Columns>("Columns", 0),
        Float<&D::ColumnWidth>("ColumnWidth"),
        Float<&D::ColumnGap>("ColumnGap"),
        Ref<&D::DataSet, &D::SetDataSet>("DataSet"),
        Str<&D::DataSetName, &D::SetDataSetName>("DataSetName"),
        Bool<&D::FooterAfterEach>("FooterAfterEach", false),
        Str<&D::Filter>("Filter"),
        rows::KeepChild,
        Bool<&D::KeepFooter>("KeepFooter", false),
        Bool<&D::KeepHeader>("KeepHeader", false),
        rows::KeepTogether,
        rows::OutlineText,
        rows::PrintChildIfInvisible,
        Bool<&D::PrintIfDetailEmpty>("PrintIfDetailEmpty", false),
        Int<&D::RowCount, &D::SetRowCount>("RowCount"),
        rows::StartNewPage,
        rows::Stretched,
        Str<&D::OnMasterDetail>("OnMasterDetail"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxDataBand", &TfrxBand::StaticClassInfo(), props,
                                                  &CreateComponent<TfrxDataBand>);
    return info;
}

// Clearing happens before members and bases are destroyed, so the band's link and properties still
// exist while references are visited.
TfrxDataBand::~TfrxDataBand() { frxClearReferencesToDestroyed(*this); }

namespace {

// A data band class that adds nothing but its name.
template <class T>
const ClassInfo& DataBandLevel(std::string_view name) {
    // Each template instantiation has its own static, so each subclass gets its own ClassInfo,
    // built from the name passed on the first call. Later calls ignore the name.
    static const ClassInfo& info = *new ClassInfo(name, &TfrxDataBand::StaticClassInfo(), {}, &CreateComponent<T>);
    return info;
}

}  // namespace

const ClassInfo& TfrxMasterData::StaticClassInfo() { return DataBandLevel<TfrxMasterData>("TfrxMasterData"); }
const ClassInfo& TfrxDetailData::StaticClassInfo() { return DataBandLevel<TfrxDetailData>("TfrxDetailData"); }
const ClassInfo& TfrxSubdetailData::StaticClassInfo() {
    return DataBandLevel<TfrxSubdetailData>("TfrxSubdetailData");
}
const ClassInfo& TfrxDataBand4::StaticClassInfo() { return DataBandLevel<TfrxDataBand4>("TfrxDataBand4"); }
const ClassInfo& TfrxDataBand5::StaticClassInfo() { return DataBandLevel<TfrxDataBand5>("TfrxDataBand5"); }
const ClassInfo& TfrxDataBand6::StaticClassInfo() { return DataBandLevel<TfrxDataBand6>("TfrxDataBand6"); }

}  // namespace frx
