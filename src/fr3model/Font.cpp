/*
 * Implements TFont, whose setters each report through OnChange, and registers its published
 * properties. Height is what is stored. Size is derived from Height in points through MulDiv at
 * kPixelsPerInch, and its row is never written. Copy construction and assignment carry the eight
 * font values but not the OnChange handler, so a copy notifies only its own owner.
 */
#include "fr3model/Font.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "fr3model/PropTable.h"

namespace frx {

FRX_ENUM_INFO(kFontPitchInfo, "fpDefault", "fpVariable", "fpFixed");
FRX_ENUM_INFO(kFontStyleInfo, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut");
FRX_ENUM_INFO(kFontQualityInfo, "fqDefault", "fqDraft", "fqProof", "fqNonAntialiased", "fqAntialiased",
              "fqClearType", "fqClearTypeNatural");

const ClassInfo& TFont::StaticClassInfo() {
    static const PropInfo props[] = {
        Int<&TFont::Charset, &TFont::SetCharset>("Charset"),
        Int<&TFont::Color, &TFont::SetColor>("Color"),
        Int<&TFont::Height, &TFont::SetHeight>("Height"),
        Str<&TFont::Name, &TFont::SetName>("Name"),
        Int<&TFont::Orientation, &TFont::SetOrientation>("Orientation", 0),
        Enum<&TFont::Pitch, &TFont::SetPitch>("Pitch", kFontPitchInfo, 0),
        Int<&TFont::Size, &TFont::SetSize>("Size", {}, kStoredNever),
        Set<&TFont::Style, &TFont::SetStyle>("Style", kFontStyleInfo),
        Enum<&TFont::Quality, &TFont::SetQuality>("Quality", kFontQualityInfo, 0),
    };
    static const ClassInfo& info = *new ClassInfo("TFont", nullptr, props);
    return info;
}

int MulDiv(int a, int b, int c) {
    // A zero divisor yields -1 instead of dividing.
    if (c == 0) return -1;
    const long long num = static_cast<long long>(a) * b;
    // q is twice the absolute quotient, truncated, so (q+1)/2 rounds half away from zero. For
    // example, a=-13, b=72, c=96 gives num -936, q 19, r 10, and a result of -10 for -9.75.
    const long long q = std::llabs(num) * 2 / std::llabs(static_cast<long long>(c));
    const long long r = (q + 1) / 2;
    const long long result = ((num < 0) != (c < 0)) ? -r : r;
    // A result outside the int range also yields -1.
    return result < INT_MIN || result > INT_MAX ? -1 : static_cast<int>(result);
}

TFont::TFont() = default;

// The base is default-constructed and OnChange is left empty rather than copied.
TFont::TFont(const TFont& other)
    : TfrxPersistent(),
      FCharset(other.FCharset),
      FColor(other.FColor),
      FHeight(other.FHeight),
      FName(other.FName),
      FOrientation(other.FOrientation),
      FPitch(other.FPitch),
      FStyle(other.FStyle),
      FQuality(other.FQuality) {}

TFont& TFont::operator=(const TFont& other) {
    if (this != &other) {
        FCharset = other.FCharset;
        FColor = other.FColor;
        FHeight = other.FHeight;
        FName = other.FName;
        FOrientation = other.FOrientation;
        FPitch = other.FPitch;
        FStyle = other.FStyle;
        FQuality = other.FQuality;
    }
    // Changed runs even on self-assignment, so every assignment notifies.
    Changed();
    return *this;
}

// Compares the same eight values that copying carries and ignores OnChange.
bool TFont::SameAs(const TFont& o) const {
    return FCharset == o.FCharset && FColor == o.FColor && FHeight == o.FHeight && FName == o.FName &&
           FOrientation == o.FOrientation && FPitch == o.FPitch && FStyle == o.FStyle && FQuality == o.FQuality;
}

// Size is -(Height·72/kPixelsPerInch), rounded by MulDiv, so a negative height gives a positive
// size.
int TFont::Size() const { return -MulDiv(FHeight, 72, kPixelsPerInch); }

void TFont::Changed() {
    if (OnChange) OnChange();
}

// Charset keeps only its low byte: 0x1CC becomes 0xCC.
void TFont::SetCharset(int v) { FCharset = v & 0xFF; Changed(); }
void TFont::SetColor(std::int32_t v) { FColor = v; Changed(); }
void TFont::SetHeight(int v) { FHeight = v; Changed(); }
void TFont::SetName(std::string v) { FName = std::move(v); Changed(); }
void TFont::SetOrientation(int v) { FOrientation = v; Changed(); }
void TFont::SetPitch(TFontPitch v) { FPitch = v; Changed(); }
void TFont::SetSize(int points) {
    // A height of INT_MIN negates to itself, as in 32-bit arithmetic.
    FHeight = static_cast<int>(-static_cast<std::int64_t>(MulDiv(points, kPixelsPerInch, 72)));
    Changed();
}
// Style is a set of the four flags fsBold to fsStrikeOut, so any bits above the low four are
// dropped.
void TFont::SetStyle(int v) { FStyle = v & 0xF; Changed(); }
void TFont::SetQuality(TFontQuality v) { FQuality = v; Changed(); }

}  // namespace frx
