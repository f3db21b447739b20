#include "converter/MemoReader.h"

#include "converter/ConvertState.h"
#include "converter/FontStyle.h"
#include "converter/MemoText.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"

namespace frx {

namespace {

constexpr int kStoredCharsetVersion = 23;
constexpr int kSpacingVersion = 24;

void ApplyAlignment(TfrxMemoView& memo, std::int32_t alignment) {
    switch (alignment & 3) {
        case 1: memo.HAlign = TfrxHAlign::haRight; break;
        case 2: memo.HAlign = TfrxHAlign::haCenter; break;
        case 3: memo.HAlign = TfrxHAlign::haBlock; break;
        default: break;
    }
    if (alignment & 4) memo.SetRotation(90);
    if (alignment & 8) memo.VAlign = TfrxVAlign::vaCenter;
    if (alignment & 16) memo.VAlign = TfrxVAlign::vaBottom;
}

void ApplyFlags(TfrxMemoView& memo, unsigned flags) {
    auto bit = [flags](int n) { return (flags >> n & 1) != 0; };
    if (bit(0)) memo.StretchMode = TfrxStretchMode::smMaxHeight;
    memo.WordWrap = bit(1);
    memo.WordBreak = bit(2);
    memo.AutoWidth = bit(3);
    memo.AllowExpressions = !bit(4);
    memo.SuppressRepeated = bit(5);
    memo.HideZeros = bit(6);
    memo.Underlines = bit(7);
    memo.RTLReading = bit(8);
}

}  // namespace

void ReadMemoView(TfrxConvertState& state) {
    Fr2Stream& s = state.Stream;
    ReadViewRecord(state);
    auto* memo = new TfrxMemoView(state.Page);
    ApplyNameAndBounds(state, *memo);
    ApplyViewAppearance(state, *memo);

    TFont& font = memo->Font();
    font.SetName(s.ReadFRString());
    font.SetSize(s.ReadInt());
    font.SetStyle(FR2StyleToFontStyles(s.ReadWord()));
    font.SetColor(s.ReadInt());
    ApplyAlignment(*memo, s.ReadInt());
    const int charset = s.ReadWord() & 0xFF;
    font.SetCharset(state.Version < kStoredCharsetVersion ? TFont::kDefaultCharset : charset);

    const int highlightStyle = s.ReadWord();
    const std::int32_t highlightColor = s.ReadInt();
    const std::int32_t highlightFill = s.ReadInt();
    std::string condition = s.ReadFRString();
    TfrxHighlight& highlight = memo->Highlight();
    highlight.Condition = std::move(condition);
    highlight.SetColor(highlightFill);
    highlight.Font.SetColor(highlightColor);
    highlight.Font.SetStyle(FR2StyleToFontStyles(highlightStyle));

    if (state.Version >= kSpacingVersion) {
        memo->LineSpacing = s.ReadInt();
        memo->CharSpacing = s.ReadInt();
    }
    unsigned flags = state.View.Flags;
    if (state.Version == 21) flags |= 2;  // every version-21 memo wraps words
    ApplyFlags(*memo, flags);
    ApplyDisplayFormat(state, *memo);
    SetMemoTextFromFR2(state, *memo, state.View.MemoBytes);
}

}  // namespace frx
