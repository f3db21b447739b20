#pragma once
// The text object: lines of text with expressions, its layout options, and the
// display formats and conditional highlights that apply to it.
#include <cstdint>
#include <string>
#include <string_view>

#include "fr3model/Format.h"
#include "fr3model/Highlight.h"
#include "fr3model/View.h"

namespace frx {

enum class TfrxHAlign { haLeft, haRight, haCenter, haBlock };
enum class TfrxVAlign { vaTop, vaBottom, vaCenter };

// Holds every memo value; TfrxMemoView publishes them.
class TfrxCustomMemoView : public TfrxStretcheable {
    FRX_CLASS_INFO
public:
    explicit TfrxCustomMemoView(TfrxComponent* owner);

    bool FirstParaBreak = false;
    bool LastParaBreak = false;
    int Cursor = 0;

    bool AutoWidth = false;
    bool AllowExpressions = true;
    bool AllowHTMLTags = false;
    double CharSpacing = 0;
    bool Clipped = true;
    std::string ExpressionDelimiters = "[,]";
    double GapX = 2;
    double GapY = 1;
    TfrxHAlign HAlign = TfrxHAlign::haLeft;
    bool HideZeros = false;
    double LineSpacing = 2;
    double ParagraphGap = 0;
    bool RTLReading = false;
    std::string Style;  // a report style's name; this system has no styles to apply
    bool SuppressRepeated = false;
    bool Underlines = false;
    bool UseDefaultCharset = false;
    bool WordBreak = false;
    bool WordWrap = true;
    bool Wysiwyg = true;
    TfrxVAlign VAlign = TfrxVAlign::vaTop;

    std::int32_t Color() const { return FillHolder().Color(); }
    void SetColor(std::int32_t v) { FillHolder().SetColor(v); }

    // Where text that does not fit continues.
    TfrxCustomMemoView* FlowTo() const { return FFlowTo; }
    void SetFlowTo(TfrxCustomMemoView* v) { FFlowTo = v; }

    int Rotation() const { return FRotation; }
    // Modulo 360, keeping the sign: 450 gives 90, -90 stays.
    void SetRotation(int v) { FRotation = v % 360; }

    const TStringList& Memo() const { return FMemo; }
    TStringList& Memo() { return FMemo; }
    void SetMemo(const TStringList& v) { FMemo = v; }
    // The lines, each followed by CR LF; setting splits at line breaks.
    std::string Text() const { return FMemo.Text(); }
    void SetText(std::string_view v) { FMemo.SetText(v); }

    TfrxFormats& Formats() { return FFormats; }
    const TfrxFormats& Formats() const { return FFormats; }
    TfrxHighlights& Highlights() { return FHighlights; }
    const TfrxHighlights& Highlights() const { return FHighlights; }
    // The first item of its collection. Read from an empty collection it holds the
    // initial values; the non-const form adds that item, so callers can set it.
    const TfrxFormat& DisplayFormat() const;
    TfrxFormat& DisplayFormat();
    void SetDisplayFormat(const TfrxFormat& v) { DisplayFormat() = v; }
    const TfrxHighlight& Highlight() const;
    TfrxHighlight& Highlight();
    void SetHighlight(const TfrxHighlight& v) { Highlight() = v; }

    // One format or highlight is written as a property, several as a nested element.
    bool IsDisplayFormatStored() const { return FFormats.Count() == 1; }
    bool IsHighlightStored() const;
    // Two or more formats or highlights are written as nested elements instead.
    bool IsFormatsStored() const { return FFormats.Count() >= 2; }
    bool IsHighlightsStored() const { return FHighlights.Count() >= 2; }
    bool IsCharSpacingStored() const { return CharSpacing != 0; }
    bool IsExpressionDelimitersStored() const { return ExpressionDelimiters != "[,]"; }
    bool IsGapXStored() const { return GapX != 2; }
    bool IsGapYStored() const { return GapY != 1; }
    bool IsLineSpacingStored() const { return LineSpacing != 2; }
    bool IsParagraphGapStored() const { return ParagraphGap != 0; }

    const TStringList* TextAttribute() const override { return &FMemo; }
    void SetTextAttribute(std::string_view text) override { SetText(text); }

private:
    TStringList FMemo;
    TfrxCustomMemoView* FFlowTo = nullptr;
    int FRotation = 0;
    TfrxFormats FFormats;
    TfrxHighlights FHighlights;
};

class TfrxMemoView : public TfrxCustomMemoView {
    FRX_CLASS_INFO
public:
    using TfrxCustomMemoView::TfrxCustomMemoView;
};

}  // namespace frx
