/*
 * Reads an FR2 chart record into a new FR3 chart view. ReadChartData decodes the stored options,
 * SetUpChart builds the chart and its single series from them, and ReadChartView adds one series
 * item whose sources still hold FR2 memo names. A chart stored as a picture has its metafile bytes
 * skipped and yields all-zero options with empty names.
 */
#include <string>

#include "converter/Fr2Error.h"
#include "converter/NewView.h"
#include "converter/ReaderState.h"
#include "converter/RecordReaders.h"
#include "fr3model/ChartView.h"

namespace frx {

namespace {

constexpr int kPictureKind = 1;  // the chart is stored as a metafile only
constexpr int kPieChart = 5;
// Skipped after the top-ten count so that the three names after it are read at the right offset.
constexpr std::size_t kReservedOptionBytes = 36;

// FR2 record TChartOptions and the three names after it.
struct ChartData {
    int ChartType = 0;
    bool Dim3D = false;
    bool ShowLegend = false;
    bool ShowAxis = false;
    bool ShowMarks = false;
    bool Colored = false;
    int MarksStyle = 0;
    std::int32_t Top10Num = 0;
    std::string LegendObj;  // FR2 memo giving the labels
    std::string ValueObj;   // FR2 memo giving the values
    std::string Top10Label;
};

// A picture-only chart has no options: all zero, names empty.
ChartData ReadChartData(Fr2Stream& s) {
    ChartData d;
    if (s.ReadByte() == kPictureKind) {
        const std::int32_t size = s.ReadInt();
        // A negative size is refused before the cast, where it would turn into a huge unsigned
        // skip length.
        if (size < 0) throw Fr2Error("chart picture of negative size " + std::to_string(size));
        s.Skip(static_cast<std::uint64_t>(size));
        return d;
    }
    d.ChartType = s.ReadByte();
    d.Dim3D = s.ReadBool();
    s.ReadByte();  // IsSingle: not used
    d.ShowLegend = s.ReadBool();
    d.ShowAxis = s.ReadBool();
    d.ShowMarks = s.ReadBool();
    d.Colored = s.ReadBool();
    d.MarksStyle = s.ReadByte();
    d.Top10Num = s.ReadInt();
    s.Skip(kReservedOptionBytes);
    d.LegendObj = s.ReadCountedString();
    d.ValueObj = s.ReadCountedString();
    d.Top10Label = s.ReadCountedString();
    return d;
}

TChartSeriesClass SeriesClass(TfrxReaderState& state, int chartType) {
    // Types up to 5, the pie chart, map onto the series class by value; higher ones fall back to a
    // line series and log a note.
    if (chartType <= kPieChart) return static_cast<TChartSeriesClass>(chartType);
    LogNote(state, "chart type " + std::to_string(chartType) + " has no series class; a line series used");
    return TChartSeriesClass::Line;
}

void SetUpChart(TfrxReaderState& state, TChart& chart, const ChartData& d) {
    // A pie chart drops the 3D walls and the orthogonal view; every other type keeps both.
    const bool pie = d.ChartType == kPieChart;
    chart.FrameVisible = false;
    chart.LeftWallClear = true;
    chart.BottomWallClear = true;
    chart.View3D = d.Dim3D;
    chart.LegendVisible = d.ShowLegend;
    chart.AxisVisible = d.ShowAxis;
    chart.View3DWalls = !pie;
    chart.BackWallClear = true;
    chart.Elevation = 315;
    chart.Rotation = 360;
    chart.Orthogonal = !pie;

    TChartSeries series;
    series.Class = SeriesClass(state, d.ChartType);
    if (d.Colored) series.ColorEachPoint = true;
    series.MarksVisible = d.ShowMarks;
    // Styles at or past kChartMarksStyleCount are not stored, so the series keeps its default
    // style.
    if (d.MarksStyle < kChartMarksStyleCount)
        series.MarksStyle = d.MarksStyle;
    else
        LogNote(state, "marks style " + std::to_string(d.MarksStyle) + " is no chart marks style; the default kept");
    chart.Series.push_back(series);
}

}  // namespace

void ReadChartView(TfrxReaderState& state) {
    auto& chart = ReadNewView<TfrxChartView>(state);

    ChartData d = ReadChartData(state.Stream);
    SetUpChart(state, chart.Chart(), d);
    // Sources name FR2 memos until BindChartSeries turns them into expressions.
    TfrxSeriesItem& item = chart.SeriesData().Add();
    item.DataType = TfrxSeriesDataType::dtBandData;
    item.Source1 = std::move(d.LegendObj);
    item.Source2 = std::move(d.ValueObj);
    // The top-ten count and its label pass to TopN and its caption unchanged; only this first
    // series item is created.
    item.TopN = d.Top10Num;
    item.TopNCaption = std::move(d.Top10Label);
}

}  // namespace frx
