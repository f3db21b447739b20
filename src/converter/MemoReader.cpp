/*
 * Converts an FR2 text record. After the common view record, ReadMemoBody reads the font,
 * alignment, highlight and spacing fields in the version's layout. ReadMemoView then moves them
 * onto the new memo, applies the view flags, and decodes and sets the text. The font must be set
 * before the text, because the text's code page comes from the font.
 */
#include "converter/MemoReader.h"

#include "converter/FontStyle.h"
#include "converter/Fr2Versions.h"
#include "converter/MemoText.h"
#include "converter/NewView.h"
#include "converter/ReaderState.h"
#include "converter/RecordReaders.h"
#include "fr3model/Memo.h"

namespace frx {

namespace {


void ApplyAlignment(TfrxMemoView& memo, std::int32_t alignment) {
    // The low two bits pick the horizontal alignment; 0 keeps the memo's default.
    switch (alignment & 3) {
        case 1: memo.HAlign = TfrxHAlign::haRight; break;
        case 2: memo.HAlign = TfrxHAlign::haCenter; break;
        case 3: memo.HAlign = TfrxHAlign::haBlock; break;
        default: break;
    }
    if (alignment & 4) memo.SetRotation(90);
    // When bits 3 and 4 are both set, bottom wins because it is applied last.
    if (alignment & 8) memo.VAlign = TfrxVAlign::vaCenter;
    if (alignment & 16) memo.VAlign = TfrxVAlign::vaBottom;
}

void ApplyFlags(TfrxMemoView& memo, unsigned flags) {
    auto bit = [flags](int n) { return (flags >> n & 1) != 0; };
    if (bit(0)) memo.StretchMode = TfrxStretchMode::smMaxHeight;
    memo.WordWrap = bit(1);
    memo.WordBreak = bit(2);
    memo.AutoWidth = bit(3);
    // The bit is stored inverted: when it is set, expressions are not evaluated.
    memo.AllowExpressions = !bit(4);
    memo.SuppressRepeated = bit(5);
    memo.HideZeros = bit(6);
    memo.Underlines = bit(7);
    memo.RTLReading = bit(8);
}

void LogFont(TfrxReaderState& state, const TFR2MemoBody& body) {
    // Without a log entry for this record, the font is not recorded.
    if (!state.Entry()) return;
    FontLogFields& f = state.Entry()->Font;
    state.Entry()->HasFont = true;
    f.Name = body.FontName;
    f.Size = body.FontSize;
    f.Style = FR2StyleToFontStyles(body.FontStyle);
    f.Color = body.FontColor;
    f.Charset = body.Charset & 0xFF;
    f.Alignment = body.Alignment;
}

}  // namespace

TFR2MemoBody ReadMemoBody(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    TFR2MemoBody b;
    b.FontName = s.ReadFRString();
    b.FontSize = s.ReadInt();
    b.FontStyle = s.ReadWord();
    b.FontColor = s.ReadInt();
    b.Alignment = s.ReadInt();
    b.Charset = s.ReadWord();
    b.HighlightStyle = s.ReadWord();
    b.HighlightColor = s.ReadInt();
    b.HighlightFill = s.ReadInt();
    b.HighlightStr = s.ReadFRString();
    // Versions 24 and later append line and character spacing; older bodies leave both unset, so
    // the memo keeps its defaults.
    if (state.Version() >= Fr2Version::RecordPositions) {
        b.LineSpacing = s.ReadInt();
        b.CharSpacing = s.ReadInt();
    }
    return b;
}

void ReadMemoView(TfrxReaderState& state) {
    auto& memo = ReadNewView<TfrxMemoView>(state);

    TFR2MemoBody body = ReadMemoBody(state);
    LogFont(state, body);
    TFont& font = memo.Font();
    font.SetName(std::move(body.FontName));
    font.SetSize(body.FontSize);
    font.SetStyle(FR2StyleToFontStyles(body.FontStyle));
    font.SetColor(body.FontColor);
    ApplyAlignment(memo, body.Alignment);
    // The stored word holds the character set only from version 23 on; earlier memos get the
    // default set, which then decides the text's code page.
    font.SetCharset(state.Version() < Fr2Version::CountedText ? TFont::kDefaultCharset : body.Charset & 0xFF);

    // Only a condition makes a highlight that is written: most memos need none.
    if (!body.HighlightStr.empty()) {
        TfrxHighlight& highlight = memo.Highlight();
        highlight.Condition = std::move(body.HighlightStr);
        highlight.SetColor(body.HighlightFill);
        highlight.Font.SetColor(body.HighlightColor);
        highlight.Font.SetStyle(FR2StyleToFontStyles(body.HighlightStyle));
    }

    if (body.LineSpacing) memo.LineSpacing = *body.LineSpacing;
    if (body.CharSpacing) memo.CharSpacing = *body.CharSpacing;
    unsigned flags = state.View.Flags;
    // Memos before version 22 always wrapped words, so bit 1 is forced on for them.
    if (state.Version() < Fr2Version::WordWrapFlag) flags |= 2;
    ApplyFlags(memo, flags);
    ApplyDisplayFormat(state, memo);
    SetMemoTextFromFR2(state, memo, state.View.MemoBytes);
}

}  // namespace frx
