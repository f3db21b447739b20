/*
 * Registers the persisted properties of a frame and its four side lines, and keeps the sides in
 * step with the frame. Setting the frame's colour, style or width overwrites that value on all
 * four lines. A line then writes a value only where it differs from its frame's value. AtDefaults
 * combines the frame's own checks with every line's checks, so the class info can skip a frame
 * that nobody changed. Copying copies values only, and each line keeps pointing at the frame that
 * holds it.
 */
#include "fr3model/Frame.h"

#include "fr3model/PropTable.h"

namespace frx {

FRX_ENUM_INFO(kFrameStyleInfo, "fsSolid", "fsDash", "fsDot", "fsDashDot", "fsDashDotDot", "fsDouble", "fsAltDot",
              "fsSquare");
FRX_ENUM_INFO(kFrameTypeInfo, "ftLeft", "ftRight", "ftTop", "ftBottom");

using L = TfrxFrameLine;
// Each entry is written only when it differs from the owning frame's common value, so lines set
// only through the frame write nothing.
const ClassInfo& TfrxFrameLine::StaticClassInfo() {
    static const PropInfo props[] = {
        Int<&L::Color>("Color", {}, StoredIf<&L::IsColorStored>()),
        Enum<&L::Style>("Style", kFrameStyleInfo, {}, StoredIf<&L::IsStyleStored>()),
        Float<&L::Width>("Width", StoredIf<&L::IsWidthStored>()),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxFrameLine", nullptr, props);
    return info;
}

// Copies only the three values and leaves FFrame alone, so a line in a copied frame goes on
// comparing itself against its own frame rather than the source frame.
TfrxFrameLine& TfrxFrameLine::operator=(const TfrxFrameLine& other) {
    Color = other.Color;
    Style = other.Style;
    Width = other.Width;
    return *this;
}

// FFrame comes from the owning frame's constructor, so these checks read the frame that holds this
// line.
bool TfrxFrameLine::IsColorStored() const { return Color != FFrame->Color(); }
bool TfrxFrameLine::IsStyleStored() const { return Style != FFrame->Style(); }
bool TfrxFrameLine::IsWidthStored() const { return Width != FFrame->Width(); }

using F = TfrxFrame;
// The common Color, Style and Width are set through their setters, which also overwrite every side
// line; each nested line entry then carries only that side's differences.
const ClassInfo& TfrxFrame::StaticClassInfo() {
    static const PropInfo props[] = {
        Int<&F::Color, &F::SetColor>("Color", 0),
        Bool<&F::DropShadow>("DropShadow", false),
        Int<&F::ShadowColor>("ShadowColor", 0),
        Float<&F::ShadowWidth>("ShadowWidth", StoredIf<&F::IsShadowWidthStored>()),
        Enum<&F::Style, &F::SetStyle>("Style", kFrameStyleInfo, 0),
        Set<&F::Typ>("Typ", kFrameTypeInfo, {}, StoredIf<&F::IsTypStored>()),
        Float<&F::Width, &F::SetWidth>("Width", StoredIf<&F::IsWidthStored>()),
        Nested<static_cast<const L& (F::*)() const>(&F::LeftLine), nullptr>("LeftLine"),
        Nested<static_cast<const L& (F::*)() const>(&F::TopLine), nullptr>("TopLine"),
        Nested<static_cast<const L& (F::*)() const>(&F::RightLine), nullptr>("RightLine"),
        Nested<static_cast<const L& (F::*)() const>(&F::BottomLine), nullptr>("BottomLine"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxFrame", nullptr, props, nullptr,
                                                  MemberPredicate<&F::AtDefaults>());
    return info;
}

TfrxFrame::TfrxFrame() = default;

// The line members bind to this new object through their initializers before operator= copies the
// values in.
TfrxFrame::TfrxFrame(const TfrxFrame& other) : TfrxPersistent() { *this = other; }

TfrxFrame& TfrxFrame::operator=(const TfrxFrame& other) {
    if (this == &other) return *this;
    FColor = other.FColor;
    FStyle = other.FStyle;
    FWidth = other.FWidth;
    DropShadow = other.DropShadow;
    ShadowColor = other.ShadowColor;
    ShadowWidth = other.ShadowWidth;
    Typ = other.Typ;
    // TfrxFrameLine::operator= copies colour, style and width but keeps each line bound to this
    // frame.
    FLeftLine = other.FLeftLine;
    FTopLine = other.FTopLine;
    FRightLine = other.FRightLine;
    FBottomLine = other.FBottomLine;
    return *this;
}

// Example: with the left line at 0, SetColor(255) sets all four lines to 255. Any per-side colour
// set earlier is lost, so set the common value first and single sides after it.
void TfrxFrame::SetColor(std::int32_t v) {
    FColor = v;
    for (TfrxFrameLine* l : Lines()) l->Color = v;
}

void TfrxFrame::SetStyle(TfrxFrameStyle v) {
    FStyle = v;
    for (TfrxFrameLine* l : Lines()) l->Style = v;
}

void TfrxFrame::SetWidth(double v) {
    FWidth = v;
    for (TfrxFrameLine* l : Lines()) l->Width = v;
}

// Defaults checked here are Color 0, no shadow, ShadowColor 0, ShadowWidth 4, Style fsSolid, Typ 0
// and Width 1. The first value off its default returns false.
bool TfrxFrame::AtDefaults() const {
    if (FColor != 0 || DropShadow || ShadowColor != 0 || IsShadowWidthStored() || FStyle != TfrxFrameStyle::fsSolid ||
        IsTypStored() || IsWidthStored())
        return false;
    // Example: a frame of width 1 whose left line has width 2 makes LeftLine's IsWidthStored true,
    // so the frame is not at defaults.
    for (const TfrxFrameLine* line : {&FLeftLine, &FTopLine, &FRightLine, &FBottomLine})
        if (line->IsColorStored() || line->IsStyleStored() || line->IsWidthStored()) return false;
    return true;
}

}  // namespace frx
