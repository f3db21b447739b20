/*
 * Builds FR2 template byte streams of a requested size through the test record writer.
 * GenerateTemplate opens a stream at version 22 for unnamed memos and 25 otherwise, then fills it
 * with either a flat run of memos or repeated groups of bands and memos, and returns the builder's
 * bytes. Box gives every record its geometry and one expression, and KindName labels each kind in
 * benchmark output.
 */
#include "GeneratedTemplates.h"

#include <string>

#include "support/Fr2Records.h"

namespace frx::bench {

namespace {

using test::Fr2Builder;
using test::ViewRecordFields;

constexpr std::uint16_t kMasterData = 5;
constexpr std::uint16_t kChild = 21;
constexpr int kMemosPerBand = 10;

ViewRecordFields Box(std::string name, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    ViewRecordFields v;
    v.Name = std::move(name);
    v.X = x;
    v.Y = y;
    v.Width = width;
    v.Height = height;
    v.Memo = {"[Orders.\"Amount\"]"};
    return v;
}

// Positions wrap so any count stays on one page: x is i % 700 and y is (i / 700) * 12 % 1000, so i
// = 1405 lands at x 5, y 24. Unnamed memos get an empty name.
void AddMemos(Fr2Builder& b, int count, bool named) {
    for (int i = 0; i < count; ++i)
        test::WriteMemoRecord(b, Box(named ? "Text" + std::to_string(i + 1) : std::string(), i % 700,
                                     (i / 700) * 12 % 1000, 20, 10));
}

// Each group: a data band 40 high holding a row of memos, then its child band.
void AddBands(Fr2Builder& b, int objects) {
    // Each group writes kMemosPerBand memos plus two bands, 12 objects, and any remainder is
    // dropped: 1,000 objects gives 83 groups, 996 objects.
    const int groups = objects / (kMemosPerBand + 2);
    for (int g = 0; g < groups; ++g) {
        // Groups stack 60 apart: the data band takes 40 from the top and the child band the 20
        // below it, at top + 40.
        const std::int32_t top = g * 60;
        const std::string id = std::to_string(g + 1);
        test::BandFields data;
        data.View = Box("Data" + id, 0, top, 700, 40);
        // Bands carry no text, so the expression Box sets is cleared.
        data.View.Memo.clear();
        data.View.FrameTyp = kMasterData;
        data.ChildBand = "Child" + id;
        test::WriteBand(b, data);
        for (int m = 0; m < kMemosPerBand; ++m)
            test::WriteMemoRecord(b, Box("Cell" + id + "_" + std::to_string(m + 1), m * 70, top + 5, 60, 18));
        test::BandFields child;
        child.View = Box("Child" + id, 0, top + 40, 700, 20);
        child.View.Memo.clear();
        child.View.FrameTyp = kChild;
        test::WriteBand(b, child);
    }
}

}  // namespace

std::string_view KindName(TemplateKind kind) {
    switch (kind) {
        case TemplateKind::NamedMemos: return "named";
        case TemplateKind::UnnamedMemos: return "unnamed-v22";
        case TemplateKind::ManyBands: return "many-bands";
    }
    // Reached only for a value outside the three enumerators, which gets an empty label.
    return {};
}

std::vector<std::uint8_t> GenerateTemplate(TemplateKind kind, int objects) {
    Fr2Builder b = test::ReportStream(kind == TemplateKind::UnnamedMemos ? 22 : 25);
    if (kind == TemplateKind::ManyBands)
        AddBands(b, objects);
    else
        AddMemos(b, objects, kind == TemplateKind::NamedMemos);
    return b.Data();
}

}  // namespace frx::bench
