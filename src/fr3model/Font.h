#pragma once
// The font object of the model: 96 pixels per inch, change notification to its owner.
#include <cstdint>
#include <functional>
#include <string>

#include "fr3model/Persistent.h"

namespace frx {

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };  // set bit values
enum class TFontPitch { fpDefault, fpVariable, fpFixed };
enum class TFontQuality { fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType, fqClearTypeNatural };

class TFont : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    static constexpr int kPixelsPerInch = 96;
    static constexpr int kDefaultCharset = 1;

    TFont();
    TFont(const TFont& other);
    TFont& operator=(const TFont& other);  // Assign: copies every attribute, notifies once

    int Charset() const { return FCharset; }
    std::int32_t Color() const { return FColor; }
    int Height() const { return FHeight; }
    const std::string& Name() const { return FName; }
    int Orientation() const { return FOrientation; }
    TFontPitch Pitch() const { return FPitch; }
    int Size() const;
    int Style() const { return FStyle; }
    TFontQuality Quality() const { return FQuality; }

    void SetCharset(int v);
    void SetColor(std::int32_t v);
    void SetHeight(int v);
    void SetName(std::string v);
    void SetOrientation(int v);
    void SetPitch(TFontPitch v);
    void SetSize(int points);
    void SetStyle(int v);
    void SetQuality(TFontQuality v);

    // Called after any change; the owning component turns its ParentFont off.
    std::function<void()> OnChange;

    bool SameAs(const TFont& o) const;

private:
    void Changed();

    int FCharset = kDefaultCharset;
    std::int32_t FColor = 0;
    int FHeight = -13;
    std::string FName = "Arial";
    int FOrientation = 0;
    TFontPitch FPitch = TFontPitch::fpDefault;
    int FStyle = 0;
    TFontQuality FQuality = TFontQuality::fqDefault;
};

// Windows MulDiv: a * b / c rounded half away from zero; -1 when c is 0 or the
// result does not fit an int.
int MulDiv(int a, int b, int c);

}  // namespace frx
