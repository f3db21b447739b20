/*
 * Registers the highlight's persisted properties and implements copying and the colour read.
 * Color, FillType and Fill all go through the fill holder FFill, so Color is a view of the brush
 * fill rather than a field of its own.
 */
#include "fr3model/Highlight.h"

#include "fr3model/Page.h"
#include "fr3model/PropTable.h"

namespace frx {

using H = TfrxHighlight;
const ClassInfo& TfrxHighlight::StaticClassInfo() {
    // Active and Color are never written: Active is left out of copying as well, and Color only
    // mirrors the brush back colour that is already written with Fill.
    static const PropInfo props[] = {
        Bool<&H::Active>("Active", false, kStoredNever),
        Bool<&H::ApplyFont>("ApplyFont", true),
        Bool<&H::ApplyFill>("ApplyFill", true),
        Bool<&H::ApplyFrame>("ApplyFrame", false),
        Nested<&H::Font>("Font"),
        Int<&H::Color, &H::SetColor>("Color", clNone, kStoredNever),
        Str<&H::Condition>("Condition"),
        Enum<&H::FillType, &H::SetFillType>("FillType", kFillTypeInfo),
        Nested<static_cast<const TfrxCustomFill& (H::*)() const>(&H::Fill), &H::SetFill>("Fill"),
        Nested<&H::Frame>("Frame"),
        Bool<&H::Visible>("Visible", true),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxHighlight", nullptr, props);
    return info;
}

// Every new highlight, including the fresh object the copy constructor starts from, gets this font
// colour.
TfrxHighlight::TfrxHighlight() { Font.SetColor(0x0000FF); }

// Starts from a default highlight and then assigns, so Active stays false in the copy.
TfrxHighlight::TfrxHighlight(const TfrxHighlight& other) : TfrxHighlight() { *this = other; }

// Active is not copied; the target keeps its own value.
TfrxHighlight& TfrxHighlight::operator=(const TfrxHighlight& other) {
    if (this == &other) return *this;
    ApplyFont = other.ApplyFont;
    ApplyFill = other.ApplyFill;
    ApplyFrame = other.ApplyFrame;
    Font = other.Font;
    FFill = other.FFill;
    Frame = other.Frame;
    Condition = other.Condition;
    Visible = other.Visible;
    return *this;
}

// Brush() gives a pointer only when the fill is a brush fill; any other fill type reads as clNone.
std::int32_t TfrxHighlight::Color() const {
    if (const TfrxBrushFill* brush = FFill.Brush()) return brush->BackColor;
    return clNone;
}

}  // namespace frx
