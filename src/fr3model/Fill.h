#pragma once
// Fills of views and bands; which class is present follows the owner's FillType.
#include <cstdint>
#include <memory>

#include "fr3model/Persistent.h"

namespace frx {

enum class TfrxFillType { ftBrush, ftGradient, ftGlass };
enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum class TfrxGradientStyle { gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter, gsHorizCenter };
enum class TfrxGlassFillOrientation { foVertical, foHorizontal, foVerticalMirror, foHorizontalMirror };

extern const EnumInfo kFillTypeInfo;
extern const EnumInfo kBrushStyleInfo;

class TfrxCustomFill : public TfrxPersistent {
public:
    virtual TfrxFillType Type() const = 0;
    virtual std::unique_ptr<TfrxCustomFill> Clone() const = 0;
};

class TfrxBrushFill : public TfrxCustomFill {
    FRX_CLASS_INFO
public:
    std::int32_t BackColor = 0x1FFFFFFF;
    std::int32_t ForeColor = 0;
    TBrushStyle Style = TBrushStyle::bsSolid;

    TfrxFillType Type() const override { return TfrxFillType::ftBrush; }
    std::unique_ptr<TfrxCustomFill> Clone() const override { return std::make_unique<TfrxBrushFill>(*this); }
};

class TfrxGradientFill : public TfrxCustomFill {
    FRX_CLASS_INFO
public:
    std::int32_t StartColor = 16777215;
    std::int32_t EndColor = 0;
    TfrxGradientStyle GradientStyle = TfrxGradientStyle::gsHorizontal;

    TfrxFillType Type() const override { return TfrxFillType::ftGradient; }
    std::unique_ptr<TfrxCustomFill> Clone() const override { return std::make_unique<TfrxGradientFill>(*this); }
    // The colour a little short of halfway from StartColor to EndColor.
    std::int32_t MiddleColor() const;
};

class TfrxGlassFill : public TfrxCustomFill {
    FRX_CLASS_INFO
public:
    std::int32_t Color = 8421504;
    double Blend = 0.5;
    bool Hatch = false;
    TfrxGlassFillOrientation Orientation = TfrxGlassFillOrientation::foHorizontal;

    TfrxFillType Type() const override { return TfrxFillType::ftGlass; }
    std::unique_ptr<TfrxCustomFill> Clone() const override { return std::make_unique<TfrxGlassFill>(*this); }
};

// A fresh fill of the given kind, with its initial values.
std::unique_ptr<TfrxCustomFill> CreateFill(TfrxFillType type);

// The fill part shared by views, bands and highlights: FillType recreates the
// fill when the kind changes; Fill copies a given fill (and its kind).
class TfrxFillHolder {
public:
    TfrxFillHolder() : FFill(CreateFill(TfrxFillType::ftBrush)) {}
    TfrxFillHolder(const TfrxFillHolder& other) : FFill(other.FFill->Clone()) {}
    TfrxFillHolder& operator=(const TfrxFillHolder& other) {
        if (this != &other) FFill = other.FFill->Clone();
        return *this;
    }

    TfrxFillType FillType() const { return FFill->Type(); }
    void SetFillType(TfrxFillType type) {
        if (type != FFill->Type()) FFill = CreateFill(type);
    }
    const TfrxCustomFill& Fill() const { return *FFill; }
    TfrxCustomFill& Fill() { return *FFill; }
    void SetFill(const TfrxCustomFill& fill) { FFill = fill.Clone(); }
    // The brush fill, or none for other kinds.
    TfrxBrushFill* Brush() { return frxCast<TfrxBrushFill>(FFill.get()); }
    const TfrxBrushFill* Brush() const { return frxCast<TfrxBrushFill>(FFill.get()); }
    // Colour as the views report it: the brush's back colour, the gradient's middle, none for glass.
    std::int32_t Color() const;
    void SetColor(std::int32_t color);

private:
    std::unique_ptr<TfrxCustomFill> FFill;
};

}  // namespace frx
