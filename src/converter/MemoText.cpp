/*
 * Sets a memo's text from its raw FR2 lines: it picks the code page from the memo's font, decodes
 * each line to UTF-8, joins the lines and converts the bracketed expressions in the report's name
 * scope.
 */
#include "converter/MemoText.h"

#include "converter/Expressions.h"
#include "converter/FontCodePage.h"
#include "converter/ReaderState.h"
#include "fr3model/Memo.h"

namespace frx {

namespace {

int MemoCodePage(TfrxReaderState& state, const TFont& font) {
    // Only set 0 is checked for a substitution suffix: a font such as "Arial CYR" in set 0 is read
    // with code page 1251, and a note is logged.
    if (font.Charset() == 0) {
        if (const auto substituted = SubstitutedCharset(font.Name())) {
            const int codePage = CodePageOfCharset(*substituted, state.Options);
            LogNote(state, "text of font \"" + font.Name() + "\" (character set 0) read in code page " +
                               std::to_string(codePage) + ", as Windows draws it");
            return codePage;
        }
    }
    return CodePageOfCharset(font.Charset(), state.Options);
}

}  // namespace

void SetMemoTextFromFR2(TfrxReaderState& state, TfrxCustomMemoView& memo, const std::vector<std::string>& rawLines) {
    const CodePageDecoder& decoder = state.Decoders.Get(MemoCodePage(state, memo.Font()));
    TStringList lines;
    for (const std::string& raw : rawLines) lines.Add(decoder.Decode(raw));
    // Decoded before the expressions are converted: in double-byte code pages a
    // trailing byte may look like a bracket.
    std::string text = lines.Text();
    ConvertBracketedExpressions(NameScopeOf(state), text);
    memo.SetText(text);
}

}  // namespace frx
