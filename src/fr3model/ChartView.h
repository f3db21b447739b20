#pragma once
// Charts: a chart with its series, and for each series where its values come from.
#include <cstdint>
#include <string>
#include <vector>

#include "fr3model/SeriesData.h"
#include "fr3model/View.h"
#include "platform/Chart.h"

namespace frx {

class TfrxChartView : public TfrxView {
    FRX_CLASS_INFO
public:
    // A white chart named "Chart" without bevels, frame, rotation or title.
    explicit TfrxChartView(TfrxComponent* owner);

    bool IgnoreNulls = false;
    std::int32_t HighlightColor = 0;
    int Cursor = 0;
    std::string TagStr;

    TChart& Chart() { return FChart; }
    const TChart& Chart() const { return FChart; }
    TfrxSeriesData& SeriesData() { return FSeriesData; }
    const TfrxSeriesData& SeriesData() const { return FSeriesData; }

    // "Chart" (the chart's component stream), "ChartElevation" and "SeriesData"
    // (per item a list holding its attribute text).
    void DefineProperties(TFiler& filer) const override;
    // The series items: a destroyed data set or data band leaves none of them
    // referring to it.
    std::vector<TfrxPersistent*> ReferenceHolders() override;

private:
    TChart FChart;
    TfrxSeriesData FSeriesData;
};

}  // namespace frx
