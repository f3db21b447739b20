/*
 * Declares a frame made of common colour, style and width plus shadow and side settings, with one
 * TfrxFrameLine member for each side. Each line is built with a pointer to its frame, so it can
 * compare its own values against the frame's common ones. The frame's setters push a common value
 * to all lines, and the Is*Stored predicates report values that differ from a default or from the
 * frame. Lines cannot be copy-constructed, because the frame pointer must come from the owner;
 * assigning a line copies values only.
 */
#pragma once
// The frame of a view: common colour, style and width, and one line per side.
#include <array>
#include <cstdint>

#include "fr3model/Persistent.h"

namespace frx {

enum class TfrxFrameStyle { fsSolid, fsDash, fsDot, fsDashDot, fsDashDotDot, fsDouble, fsAltDot, fsSquare };
// The enumerators are separate bits that are OR'ed into TfrxFrame::Typ; for example, ftLeft |
// ftTop gives 5.
enum TfrxFrameType { ftLeft = 1, ftRight = 2, ftTop = 4, ftBottom = 8 };  // set bit values

class TfrxFrame;

class TfrxFrameLine : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    // The line stores the pointer and never changes it, so the frame must outlive the line.
    explicit TfrxFrameLine(const TfrxFrame* frame) : FFrame(frame) {}
    // A copied line would be bound to the source's frame, so lines are only ever built by their
    // frame and assigned afterwards.
    TfrxFrameLine(const TfrxFrameLine&) = delete;
    TfrxFrameLine& operator=(const TfrxFrameLine& other);  // copies the values, keeps the frame

    std::int32_t Color = 0;
    TfrxFrameStyle Style = TfrxFrameStyle::fsSolid;
    double Width = 1;

    bool IsColorStored() const;
    bool IsStyleStored() const;
    bool IsWidthStored() const;

private:
    // Non-owning pointer that the Is*Stored checks dereference to read the frame's common values.
    const TfrxFrame* FFrame;
};

class TfrxFrame : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    TfrxFrame();
    TfrxFrame(const TfrxFrame& other);
    TfrxFrame& operator=(const TfrxFrame& other);

    std::int32_t Color() const { return FColor; }
    void SetColor(std::int32_t v);
    TfrxFrameStyle Style() const { return FStyle; }
    void SetStyle(TfrxFrameStyle v);
    double Width() const { return FWidth; }
    void SetWidth(double v);

    bool DropShadow = false;
    std::int32_t ShadowColor = 0;
    double ShadowWidth = 4;
    // Example: Typ of 9 is ftLeft | ftBottom; 0 means no side bit is set and is the value left
    // unstored.
    int Typ = 0;  // TfrxFrameType bits

    TfrxFrameLine& LeftLine() { return FLeftLine; }
    TfrxFrameLine& TopLine() { return FTopLine; }
    TfrxFrameLine& RightLine() { return FRightLine; }
    TfrxFrameLine& BottomLine() { return FBottomLine; }
    const TfrxFrameLine& LeftLine() const { return FLeftLine; }
    const TfrxFrameLine& TopLine() const { return FTopLine; }
    const TfrxFrameLine& RightLine() const { return FRightLine; }
    const TfrxFrameLine& BottomLine() const { return FBottomLine; }

    bool IsShadowWidthStored() const { return ShadowWidth != 4; }
    bool IsTypStored() const { return Typ != 0; }
    bool IsWidthStored() const { return FWidth != 1; }
    // Nothing of it would be written: every value at its default, every line as the frame.
    bool AtDefaults() const;

private:
    // Pointers to the four line members in left, top, right, bottom order, used by the setters to
    // spread a common value.
    std::array<TfrxFrameLine*, 4> Lines() { return {&FLeftLine, &FTopLine, &FRightLine, &FBottomLine}; }

    std::int32_t FColor = 0;
    TfrxFrameStyle FStyle = TfrxFrameStyle::fsSolid;
    double FWidth = 1;
    // Each line only stores this pointer here and reads the frame's values later, in its Is*Stored
    // checks.
    TfrxFrameLine FLeftLine{this};
    TfrxFrameLine FTopLine{this};
    TfrxFrameLine FRightLine{this};
    TfrxFrameLine FBottomLine{this};
};

}  // namespace frx
