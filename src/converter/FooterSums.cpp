#include "converter/ConvertState.h"
#include "converter/Passes.h"
#include "fr3model/Bands.h"
#include "fr3model/Memo.h"
#include "fr3model/Report.h"

namespace frx {

std::string SumBracketsToAngles(std::string_view text) {
    std::string out(text);
    if (const std::size_t close = out.find(']'); close != std::string::npos) out[close] = '>';
    // Brackets are ASCII and never inside a multi-byte character, so starting
    // at the second byte starts at the second character.
    if (const std::size_t open = out.find('[', 1); open != std::string::npos) out[open] = '<';
    return out;
}

void ConvertFooterSums(TfrxConvertState& state) {
    for (TfrxComponent* object : state.Report.AllObjects()) {
        auto* memo = frxCast<TfrxMemoView>(object);
        if (!memo || !frxCast<TfrxFooter>(memo->Parent())) continue;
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
