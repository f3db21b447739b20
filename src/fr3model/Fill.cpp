/*
 * Registers the enum names and property tables of the three fill kinds. It also supplies a factory
 * that picks the fill class for a kind, and the gradient's middle colour. The holder's Color and
 * SetColor read and write a colour on whichever fill is present, but only a brush accepts a new
 * one. The defaults in the tables decide which values need writing.
 */
#include "fr3model/Fill.h"

#include <cmath>

#include "fr3model/PropTable.h"

namespace frx {

FRX_ENUM_INFO(kFillTypeInfo, "ftBrush", "ftGradient", "ftGlass");
FRX_ENUM_INFO(kBrushStyleInfo, "bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal",
              "bsCross", "bsDiagCross");
FRX_ENUM_INFO(kGradientStyleInfo, "gsHorizontal", "gsVertical", "gsElliptic", "gsRectangle", "gsVertCenter",
              "gsHorizCenter");
FRX_ENUM_INFO(kGlassOrientationInfo, "foVertical", "foHorizontal", "foVerticalMirror", "foHorizontalMirror");

const ClassInfo& TfrxBrushFill::StaticClassInfo() {
    static const PropInfo props[] = {
        Int<&TfrxBrushFill::BackColor>("BackColor", 0x1FFFFFFF),
        Int<&TfrxBrushFill::ForeColor>("ForeColor", 0),
        Enum<&TfrxBrushFill::Style>("Style", kBrushStyleInfo, 0),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxBrushFill", nullptr, props);
    return info;
}

const ClassInfo& TfrxGradientFill::StaticClassInfo() {
    static const PropInfo props[] = {
        Int<&TfrxGradientFill::StartColor>("StartColor", 16777215),
        Int<&TfrxGradientFill::EndColor>("EndColor", 0),
        Enum<&TfrxGradientFill::GradientStyle>("GradientStyle", kGradientStyleInfo),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxGradientFill", nullptr, props);
    return info;
}

std::int32_t TfrxGradientFill::MiddleColor() const {
    std::int32_t out = 0;
    // Makes three passes, over the low, middle and high colour bytes (shifts 0, 8 and 16); the top
    // byte of the result stays zero.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int s = (StartColor >> shift) & 0xFF;
        const int e = (EndColor >> shift) & 0xFF;
        // Each channel moves 127/255 of the way and is rounded: start 255 and end 0 give 255 +
        // lround(-127) = 128, so white to black yields 0x808080.
        const int c = s + static_cast<int>(std::lround((e - s) * 127.0 / 255.0));
        // c always lies between s and e, so the mask never cuts a channel.
        out |= (c & 0xFF) << shift;
    }
    return out;
}

const ClassInfo& TfrxGlassFill::StaticClassInfo() {
    static const PropInfo props[] = {
        Int<&TfrxGlassFill::Color>("Color", 16777215),
        Float<&TfrxGlassFill::Blend>("Blend"),
        Bool<&TfrxGlassFill::Hatch>("Hatch", false),
        Enum<&TfrxGlassFill::Orientation>("Orientation", kGlassOrientationInfo, 1),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxGlassFill", nullptr, props);
    return info;
}

std::unique_ptr<TfrxCustomFill> CreateFill(TfrxFillType type) {
    // ftBrush and any value outside the enum fall out of the switch into a brush fill.
    switch (type) {
        case TfrxFillType::ftGradient: return std::make_unique<TfrxGradientFill>();
        case TfrxFillType::ftGlass: return std::make_unique<TfrxGlassFill>();
        case TfrxFillType::ftBrush: break;
    }
    return std::make_unique<TfrxBrushFill>();
}

std::int32_t TfrxFillHolder::Color() const {
    // A glass fill answers 0x1FFFFFFF, the same value as an untouched brush's back colour.
    if (const auto* brush = Brush()) return brush->BackColor;
    if (const auto* gradient = frxCast<TfrxGradientFill>(FFill.get())) return gradient->MiddleColor();
    return 0x1FFFFFFF;
}

void TfrxFillHolder::SetColor(std::int32_t color) {
    // Only a brush takes the colour; gradient and glass fills keep theirs unchanged.
    if (auto* brush = Brush()) brush->BackColor = color;
}

}  // namespace frx
