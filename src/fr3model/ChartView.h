#pragma once
// Charts: a chart with its series, and for each series where its values come from.
#include <cstdint>
#include <optional>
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

    // Changing the chart drops a stream kept from loading.
    TChart& Chart() {
        FLoadedStream.reset();
        return FChart;
    }
    const TChart& Chart() const { return FChart; }
    TfrxSeriesData& SeriesData() { return FSeriesData; }
    const TfrxSeriesData& SeriesData() const { return FSeriesData; }

    // Defined data: "Chart", the chart's component stream, and "ChartElevation".
    // A loaded stream is kept as it was read: the chart's properties are not
    // read back from it.
    std::string ChartStream() const { return FLoadedStream ? *FLoadedStream : SaveChartToStream(FChart); }
    void SetChartStream(const std::string& bytes) { FLoadedStream = bytes; }
    std::int64_t ChartElevation() const { return FChart.Elevation; }
    void SetChartElevation(std::int64_t v) { FChart.Elevation = static_cast<int>(v); }
    // The series items: a destroyed data set or data band leaves none of them
    // referring to it.
    std::vector<TfrxPersistent*> ReferenceHolders() override;

private:
    TChart FChart;
    std::optional<std::string> FLoadedStream;
    TfrxSeriesData FSeriesData;
};

}  // namespace frx
