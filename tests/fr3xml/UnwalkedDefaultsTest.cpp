// The writer passes over a nested frame or hyperlink that says it is at its
// defaults. That is only sound if such an object, walked, writes nothing and
// any one value changed makes it say otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fr3model/Frame.h"
#include "fr3model/Hyperlink.h"
#include "fr3model/Memo.h"
#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"

namespace frx {
namespace {

// Pairs a label, which is printed with any failed expectation so the failing case is named, with
// one mutation to apply to a default-constructed object.
template <class T>
struct Change {
    std::string What;
    std::function<void(T&)> Apply;
};

template <class T>
void ExpectAtDefaultsMeansNothingWritten(const std::vector<Change<T>>& changes) {
    // Only ObjToXML of standalone objects is used, with SerializeDefaultValues left as
    // constructed.
    const TfrxXMLSerializer writer(nullptr);
    const T untouched;
    EXPECT_TRUE(untouched.GetClassInfo().AtDefaults(untouched));
    EXPECT_EQ(writer.ObjToXML(untouched), "");
    for (const Change<T>& change : changes) {
        // A fresh object for each change, so every case moves exactly one value off its default
        // and no change can hide another.
        T changed;
        change.Apply(changed);
        EXPECT_FALSE(changed.GetClassInfo().AtDefaults(changed)) << change.What;
        EXPECT_NE(writer.ObjToXML(changed), "") << change.What;
    }
}

TEST(UnwalkedDefaults, FrameAtDefaultsWritesNothing) {
    // Besides the frame's own values, the list touches one field on each of the four side lines,
    // so a side line left out of AtDefaults fails here.
    ExpectAtDefaultsMeansNothingWritten<TfrxFrame>({
        {"Color", [](TfrxFrame& f) { f.SetColor(255); }},
        {"DropShadow", [](TfrxFrame& f) { f.DropShadow = true; }},
        {"ShadowColor", [](TfrxFrame& f) { f.ShadowColor = 1; }},
        {"ShadowWidth", [](TfrxFrame& f) { f.ShadowWidth = 3; }},
        {"Style", [](TfrxFrame& f) { f.SetStyle(TfrxFrameStyle::fsDash); }},
        {"Typ", [](TfrxFrame& f) { f.Typ = ftBottom; }},
        {"Width", [](TfrxFrame& f) { f.SetWidth(0.5); }},
        {"LeftLine.Color", [](TfrxFrame& f) { f.LeftLine().Color = 1; }},
        {"TopLine.Style", [](TfrxFrame& f) { f.TopLine().Style = TfrxFrameStyle::fsDot; }},
        {"RightLine.Width", [](TfrxFrame& f) { f.RightLine().Width = 2; }},
        {"BottomLine.Color", [](TfrxFrame& f) { f.BottomLine().Color = 2; }},
    });
}

TEST(UnwalkedDefaults, HyperlinkAtDefaultsWritesNothing) {
    ExpectAtDefaultsMeansNothingWritten<TfrxHyperlink>({
        {"Kind", [](TfrxHyperlink& h) { h.Kind = TfrxHyperlinkKind::hkAnchor; }},
        {"DetailReport", [](TfrxHyperlink& h) { h.DetailReport = "r.fr3"; }},
        {"DetailPage", [](TfrxHyperlink& h) { h.DetailPage = "Page2"; }},
        {"Expression", [](TfrxHyperlink& h) { h.Expression = "<Id>"; }},
        {"ReportVariable", [](TfrxHyperlink& h) { h.ReportVariable = "V"; }},
        {"TabCaption", [](TfrxHyperlink& h) { h.TabCaption = "T"; }},
        {"Value", [](TfrxHyperlink& h) { h.Value = "x"; }},
        {"ValuesSeparator", [](TfrxHyperlink& h) { h.ValuesSeparator = ","; }},
    });
}

// Writing every value, defaults included, still walks a frame at its defaults.
TEST(UnwalkedDefaults, DefaultValuesAreStillWrittenWhenAskedFor) {
    TfrxReport report;
    TfrxMemoView& memo = report.Add<TfrxMemoView>();
    TfrxXMLSerializer writer(&report);
    // With the writer as constructed, a fresh memo writes no "Frame." attribute at all.
    EXPECT_EQ(writer.ObjToXML(memo).find("Frame."), std::string::npos);
    writer.SerializeDefaultValues = true;
    const std::string all = writer.ObjToXML(memo);
    // Setting SerializeDefaultValues reaches the nested defaults as dotted names. The leading
    // space in the pattern makes the match start at a whole attribute name.
    EXPECT_NE(all.find(" Frame.Color=\"0\""), std::string::npos) << all;
    EXPECT_NE(all.find(" Hyperlink.Kind=\"hkURL\""), std::string::npos) << all;
}

}  // namespace
}  // namespace frx
