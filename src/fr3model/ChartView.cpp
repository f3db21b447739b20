#include "fr3model/ChartView.h"

#include "fr3model/Filer.h"
#include "fr3model/ViewRows.h"
#include "fr3xml/CollectionWriter.h"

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
        Str<&H::TagStr>("TagStr"),
        view_rows::URL,
    };
    static const ClassInfo info("TfrxChartView", &TfrxView::StaticClassInfo(), props,
                                &CreateComponent<TfrxChartView>);
    return info;
}

TfrxChartView::TfrxChartView(TfrxComponent* owner) : TfrxView(owner) {
    FChart.Name = "Chart";
    FChart.Color = 0xFFFFFF;
    FChart.BevelInner = TBevelCut::bvNone;
    FChart.BevelOuter = TBevelCut::bvNone;
    FChart.FrameVisible = false;
    FChart.Rotation = 0;
}

void TfrxChartView::DefineProperties(TFiler& filer) const {
    filer.DefineBinaryProperty("Chart", true, [this](std::string& out) { out = SaveChartToStream(FChart); });
    filer.DefineProperty("ChartElevation", true,
                         [this](TBinaryPropertyWriter& w) { w.WriteInteger(FChart.Elevation); });
    filer.DefineProperty("SeriesData", true,
                         [this](TBinaryPropertyWriter& w) { frxWriteCollectionData(FSeriesData, w, this); });
}

std::vector<TfrxPersistent*> TfrxChartView::ReferenceHolders() {
    std::vector<TfrxPersistent*> items;
    for (const auto& item : FSeriesData) items.push_back(item.get());
    return items;
}

}  // namespace frx
