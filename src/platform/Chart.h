#pragma once
// The chart that a chart view owns, as far as this system sets it up: the chart's
// look, its 3-D view and its series. The chart saves itself in the component
// stream format; the member initialisers are the chart's own defaults, and a
// property is in the stream only when it differs from its default.
#include <cstdint>
#include <string>
#include <vector>

namespace frx {

// Series classes, in the order of the FR2 chart types.
enum class TChartSeriesClass { Line, Area, Point, Bar, HorizBar, Pie };
enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

struct TChartSeries {
    TChartSeriesClass Class = TChartSeriesClass::Line;
    bool ColorEachPoint = false;
    // Always in the stream: its default differs between series classes.
    bool MarksVisible = false;
    // Ordinal of the marks style list (smsValue, smsPercent, smsLabel, ...).
    int MarksStyle = 0;
};

// How many marks styles the chart library knows; a chart naming another one does not load.
inline constexpr int kChartMarksStyleCount = 10;

struct TChart {
    static constexpr std::int32_t kBtnFace = static_cast<std::int32_t>(0xFF00000F);

    std::string Name;
    bool AxisVisible = true;
    bool BackWallClear = false;  // a wall's brush is solid or clear
    TBevelCut BevelInner = TBevelCut::bvNone;
    TBevelCut BevelOuter = TBevelCut::bvRaised;
    bool BottomWallClear = false;
    std::int32_t Color = kBtnFace;
    bool FrameVisible = true;
    bool LeftWallClear = false;
    bool LegendVisible = true;
    std::vector<std::string> TitleText;
    bool View3D = true;
    int Elevation = 345;  // the 3-D view options
    bool Orthogonal = true;
    int Rotation = 345;
    bool View3DWalls = true;
    std::vector<TChartSeries> Series;  // owned by the chart, in drawing order
};

// The chart and its series as a component stream: the chart with its
// properties, each series a child component without a name.
std::string SaveChartToStream(const TChart& chart);

}  // namespace frx
