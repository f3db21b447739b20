/*
 * Serializes a TChart and its series through TComponentStreamWriter into the returned bytes. Each
 * chart property is compared with a default-constructed TChart, and only differing values are
 * written; the wall flags and the title are written only when set. EndProperties then precedes the
 * series, each written as its own component, and the final EndComponent closes the chart.
 */
#include "platform/Chart.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/ComponentStreamWriter.h"

namespace frx {

namespace {

constexpr std::string_view kSeriesClassNames[] = {"TLineSeries", "TAreaSeries",    "TPointSeries",
                                                  "TBarSeries",  "THorizBarSeries", "TPieSeries"};
constexpr std::string_view kBevelNames[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
constexpr std::string_view kMarksStyleNames[kChartMarksStyleCount] = {"smsValue",        "smsPercent",     "smsLabel",
                                                 "smsLabelPercent", "smsLabelValue",  "smsLegend",
                                                 "smsPercentTotal", "smsLabelPercentTotal", "smsXValue",
                                                 "smsXY"};
// Colours that the stream names instead of giving their number.
constexpr std::array<std::pair<std::int32_t, std::string_view>, 16> kColorNames{{
    {0x000000, "clBlack"}, {0x000080, "clMaroon"}, {0x008000, "clGreen"},  {0x008080, "clOlive"},
    {0x800000, "clNavy"},  {0x800080, "clPurple"}, {0x808000, "clTeal"},   {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"}, {0x0000FF, "clRed"},   {0x00FF00, "clLime"},   {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},  {0xFF00FF, "clFuchsia"}, {0xFFFF00, "clAqua"},  {0xFFFFFF, "clWhite"},
}};

// This is a linear search of the 16 named values: 0x0000FF is written as the identifier clRed,
// while any value not in the table is written as an integer.
void WriteColor(TComponentStreamWriter& w, std::string_view prop, std::int32_t color) {
    for (const auto& [value, name] : kColorNames) {
        if (value == color) {
            w.WriteIdent(prop, name);
            return;
        }
    }
    w.WriteInteger(prop, color);
}

void WriteSeries(TComponentStreamWriter& w, const TChartSeries& s) {
    // The series class enum indexes kSeriesClassNames, and series are written with an empty name.
    w.BeginComponent(kSeriesClassNames[static_cast<int>(s.Class)], "");
    if (s.ColorEachPoint) w.WriteBoolean("ColorEachPoint", true);
    // The stream names a style; one outside the list is left at the default.
    if (s.MarksStyle > 0 && s.MarksStyle < kChartMarksStyleCount)
        w.WriteIdent("Marks.Style", kMarksStyleNames[s.MarksStyle]);
    // Marks.Visible is written for every series, unlike MarksStyle, where 0 and values at or
    // beyond kChartMarksStyleCount are not written.
    w.WriteBoolean("Marks.Visible", s.MarksVisible);
    w.EndProperties();
    w.EndComponent();
}

}  // namespace

std::string SaveChartToStream(const TChart& chart) {
    // Comparing with this default-constructed chart keeps unchanged values out of the stream.
    const TChart d;  // the defaults
    TComponentStreamWriter w;
    w.BeginComponent("TChart", chart.Name);
    if (chart.AxisVisible != d.AxisVisible) w.WriteBoolean("AxisVisible", chart.AxisVisible);
    // The clear-wall flags are written only when true, as the identifier bsClear.
    if (chart.BackWallClear) w.WriteIdent("BackWall.Brush.Style", "bsClear");
    if (chart.BevelInner != d.BevelInner) w.WriteIdent("BevelInner", kBevelNames[static_cast<int>(chart.BevelInner)]);
    if (chart.BevelOuter != d.BevelOuter) w.WriteIdent("BevelOuter", kBevelNames[static_cast<int>(chart.BevelOuter)]);
    if (chart.BottomWallClear) w.WriteIdent("BottomWall.Brush.Style", "bsClear");
    if (chart.Color != d.Color) WriteColor(w, "Color", chart.Color);
    if (chart.FrameVisible != d.FrameVisible) w.WriteBoolean("Frame.Visible", chart.FrameVisible);
    if (chart.LeftWallClear) w.WriteIdent("LeftWall.Brush.Style", "bsClear");
    if (chart.LegendVisible != d.LegendVisible) w.WriteBoolean("Legend.Visible", chart.LegendVisible);
    if (!chart.TitleText.empty()) w.WriteStrings("Title.Text.Strings", chart.TitleText);
    if (chart.View3D != d.View3D) w.WriteBoolean("View3D", chart.View3D);
    if (chart.Elevation != d.Elevation) w.WriteInteger("View3DOptions.Elevation", chart.Elevation);
    if (chart.Orthogonal != d.Orthogonal) w.WriteBoolean("View3DOptions.Orthogonal", chart.Orthogonal);
    if (chart.Rotation != d.Rotation) w.WriteInteger("View3DOptions.Rotation", chart.Rotation);
    if (chart.View3DWalls != d.View3DWalls) w.WriteBoolean("View3DWalls", chart.View3DWalls);
    w.EndProperties();
    // Series come after the chart's EndProperties and before its EndComponent.
    for (const TChartSeries& s : chart.Series) WriteSeries(w, s);
    w.EndComponent();
    return w.Bytes();
}

}  // namespace frx
