/*
 * Sets up the chart view's metadata and its starting chart. The Chart row is written as bytes
 * through ChartStream and read back through SetChartStream. ChartElevation and SeriesData are
 * placed in the data section.
 */
#include "fr3model/ChartView.h"

#include "fr3model/ViewRows.h"

namespace frx {

using H = TfrxChartView;
const ClassInfo& TfrxChartView::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&H::IgnoreNulls>("IgnoreNulls", false),
        Int<&H::HighlightColor>("HighlightColor", static_cast<std::int32_t>(0xFF00001A)),
        view_rows::FillType,
        view_rows::Fill,
        Int<&H::Cursor>("Cursor", 0),
        view_rows::Frame,
        Str<&TfrxView::TagStr, &TfrxView::SetTagStr>("TagStr"),
        view_rows::URL,
        Bytes<&H::ChartStream, &H::SetChartStream>("Chart"),
        InData(Int<&H::ChartElevation, &H::SetChartElevation>("ChartElevation")),
        Items<static_cast<const TfrxSeriesData& (H::*)() const>(&H::SeriesData)>("SeriesData", PropPlace::Data),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxChartView", &TfrxView::StaticClassInfo(), props,
                                &CreateComponent<TfrxChartView>);
    return info;
}

TfrxChartView::TfrxChartView(TfrxComponent* owner) : TfrxView(owner) {
    // Writes FChart directly rather than through Chart(), which would also drop any loaded stream.
    FChart.Name = "Chart";
    FChart.Color = 0xFFFFFF;
    FChart.BevelInner = TBevelCut::bvNone;
    FChart.BevelOuter = TBevelCut::bvNone;
    FChart.FrameVisible = false;
    FChart.Rotation = 0;
}

std::vector<TfrxPersistent*> TfrxChartView::ReferenceHolders() {
    std::vector<TfrxPersistent*> items;
    // Returns raw pointers to the items FSeriesData owns; they stay valid only while those items
    // remain in it.
    for (const auto& item : FSeriesData) items.push_back(item.get());
    return items;
}

}  // namespace frx
