/*
 * Checks byte for byte what the component stream writer produces, both for a hand-built panel with
 * properties and a child and for charts saved through SaveChartToStream. Call order drives the
 * writer: BeginComponent, then property writes, then EndProperties, then any children, then
 * EndComponent. Nesting comes only from how those calls pair up.
 */
#include "platform/ComponentStreamWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Chart.h"
#include "platform/PropertyWriter.h"

namespace frx {
namespace {

using namespace std::string_literals;

// Each name in the expected bytes follows its length byte, as the six of TPanel does, and a child
// with an empty name gets a single zero there. One zero byte follows a component's properties and
// one more follows its children, so the label ends in three zeros and the panel's children in one
// more.
TEST(ComponentStreamWriter, WritesSignatureComponentsPropertiesAndChildren) {
    TComponentStreamWriter w;
    w.BeginComponent("TPanel", "Panel1");
    w.WriteInteger("Left", 300);
    w.WriteBoolean("Visible", false);
    w.WriteBoolean("Ctl3D", true);
    w.WriteIdent("Align", "alTop");
    w.WriteStrings("Lines.Strings", {"a", ""});
    w.EndProperties();
    w.BeginComponent("TLabel", "");
    w.EndProperties();
    w.EndComponent();
    w.EndComponent();
    // Both sides go through frxStreamToHex, so a mismatch shows up in the same form on each side.
    EXPECT_EQ(frxStreamToHex(w.Bytes()), frxStreamToHex("TPF0"
                                                        "\x06TPanel\x06Panel1"
                                                        "\x04Left\x03\x2C\x01"
                                                        "\x07Visible\x08"
                                                        "\x05" "Ctl3D\x09"
                                                        "\x05" "Align\x07\x05" "alTop"
                                                        "\x0DLines.Strings\x01\x06\x01" "a\x12\x00\x00\x00\x00\x00"
                                                        "\x00"
                                                        "\x06TLabel\x00\x00\x00"
                                                        "\x00"s));
}

// A default chart gets nothing beyond the signature, the class name, the empty name and the two
// closing zeros, so properties at their default values are left out.
TEST(ChartStream, ChartWithItsDefaultsHasNoProperties) {
    EXPECT_EQ(SaveChartToStream(TChart{}), "TPF0\x06TChart\x00\x00\x00"s);
}

// A marks style outside the list would stop the chart from loading: it is left out.
TEST(ChartStream, ColoursWithoutANameAreNumbersAndUnlistedMarkStylesAreLeftOut) {
    TChart chart;
    chart.Color = 0x123456;
    chart.Series.push_back({TChartSeriesClass::Bar, false, false, 42});
    // The colour 0x123456 appears as its four bytes, lowest first. The series carries only
    // Marks.Visible, and the 42 given to it appears nowhere in the stream.
    EXPECT_EQ(frxStreamToHex(SaveChartToStream(chart)), frxStreamToHex("TPF0\x06TChart\x00"
                                                                       "\x05" "Color\x04\x56\x34\x12\x00"
                                                                       "\x00"
                                                                       "\x0ATBarSeries\x00"
                                                                       "\x0DMarks.Visible\x08"
                                                                       "\x00\x00"
                                                                       "\x00"s));
}

}  // namespace
}  // namespace frx
