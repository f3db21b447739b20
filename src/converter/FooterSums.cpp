#include <vector>

#include "converter/ConvertState.h"
#include "converter/Passes.h"
#include "fr3model/Bands.h"
#include "fr3model/Memo.h"
#include "fr3model/Report.h"

namespace frx {

// The field reference of an aggregate is a bracket pair inside the memo's
// bracketed expression: the first such pair becomes a pair of angles. A pair
// at the outer level is an expression of its own ("[Total]", "Total [X]") and
// stays, and a pair is turned whole, never one bracket of it.
std::string SumBracketsToAngles(std::string_view text) {
    std::string out(text);
    // Brackets are ASCII and never inside a multi-byte character.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '[') {
            open.push_back(i);
        } else if (out[i] == ']' && !open.empty()) {
            const std::size_t start = open.back();
            open.pop_back();
            if (open.empty()) continue;
            out[start] = '<';
            out[i] = '>';
            break;
        }
    }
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
