#include "platform/ComponentStreamReader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Chart.h"

namespace frx {
namespace {

using namespace std::string_literals;

TEST(ComponentStreamReader, NamesTheSeriesOfASavedChart) {
    TChart chart;
    chart.Name = "Chart1";
    chart.TitleText = {"Sales", ""};
    chart.View3D = false;
    chart.BackWallClear = true;
    chart.Elevation = 300;
    chart.Series = {{TChartSeriesClass::Line}, {TChartSeriesClass::Bar, true, true, 2}, {TChartSeriesClass::Pie}};
    EXPECT_EQ(ChildComponentClasses(SaveChartToStream(chart)),
              (std::vector<std::string>{"TLineSeries", "TBarSeries", "TPieSeries"}));
    EXPECT_TRUE(ChildComponentClasses(SaveChartToStream(TChart{})).empty());
}

// Value kinds the system's own writer never produces, as streams of other
// origin hold them: every one is passed over, and grandchildren are no children.
TEST(ComponentStreamReader, PassesOverEveryValueKindAndNestedComponents) {
    const std::string root = "TPF0\x06TChart\x06" "Chart1"s;
    const std::string values =
        "\x01" "A\x05" "0123456789"s +               // extended
        "\x01" "B\x0B\x04" "biOk\x05" "biTwo\x00"s +  // set
        "\x01" "C\x0E\x02\x07\x01\x01" "D\x09\x00\x01\x01" "E\x0D\x00\x00"s +  // collection, with and without order
        "\x01" "F\x12\x02\x00\x00\x00" "a\x00" "b\x00"s +  // wide string
        "\x01" "G\x10" "12345678"s + "\x01" "H\x0F" "1234"s + "\x01" "I\x14\x02\x00\x00\x00" "ok"s;
    const std::string child = "\x0ATBarSeries\x00"s + values + "\x00"s +  // properties
                              "\x05TMark\x00\x00\x00"s +                 // a grandchild
                              "\x00"s;                                    // end of its children
    const std::string flagged = "\xF2\x02\x05\x0ATPieSeries\x00\x00\x00"s;  // filer flags with a child position
    EXPECT_EQ(ChildComponentClasses(root + values + "\x00"s + child + flagged + "\x00"s),
              (std::vector<std::string>{"TBarSeries", "TPieSeries"}));
}

TEST(ComponentStreamReader, MalformedStreamsThrow) {
    const std::string good = "TPF0\x06TChart\x00\x00\x0BTLineSeries\x00\x00\x00\x00"s;
    ASSERT_EQ(ChildComponentClasses(good), std::vector<std::string>{"TLineSeries"});
    for (const std::string& bad : {"TPF1"s + good.substr(4), good.substr(0, good.size() - 1), good.substr(0, 9),
                                   "TPF0\x06TChart\x00\x01X\x63\x00\x00"s, "TPF0\x06TChart\x00\x01X\x0C\xFF\xFF\xFF\x7F"s,
                                   ""s}) {
        EXPECT_THROW(ChildComponentClasses(bad), std::runtime_error) << bad.size() << " bytes";
    }
}

}  // namespace
}  // namespace frx
