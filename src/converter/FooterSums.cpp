#include "converter/ConvertState.h"
#include "converter/Passes.h"
#include "fr3model/Bands.h"
#include "fr3model/Memo.h"
#include "fr3model/Report.h"

namespace frx {

// Only a pair of brackets becomes a pair of angles: turning the first "]" and
// some other "[" (or none) would leave the text unbalanced, e.g. a footer
// "[Total]" would become "[Total>". A pair opened by the first character is
// the memo's whole expression, not a reference inside it.
std::string SumBracketsToAngles(std::string_view text) {
    std::string out(text);
    // Brackets are ASCII and never inside a multi-byte character.
    const std::size_t close = out.find(']');
    if (close == std::string::npos) return out;
    const std::size_t open = out.rfind('[', close);
    if (open == std::string::npos || open == 0) return out;
    out[open] = '<';
    out[close] = '>';
    return out;
}

void ConvertFooterSums(TfrxConvertState& state) {
    for (TfrxComponent* object : state.Report.AllObjects()) {
        auto* memo = frxCast<TfrxMemoView>(object);
        if (!memo || !frxCast<TfrxFooter>(memo->Parent())) continue;
        // Kept in UTF-8: a round trip through the 8-bit code page would lose the
        // characters it lacks (text decoded with a font's own code page).
        const std::string text = memo->Text();
        if (text.find("SUM") == std::string::npos) continue;
        const std::string converted = SumBracketsToAngles(text);
        memo->SetText(converted);
        if (converted == text) continue;
        std::string shown;
        for (const std::string& line : memo->Memo().Lines) shown += (shown.empty() ? "" : " ") + line;
        LogNote(state, memo->Name() + ": field reference of the footer sum put in angle brackets: " + shown);
    }
}

}  // namespace frx
