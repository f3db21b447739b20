#pragma once
// The text of a converted memo.
#include <string>
#include <vector>

namespace frx {

class TfrxReaderState;
class TfrxCustomMemoView;

// Decodes the memo's FR2 text lines with the code page of the memo's font
// (set its font first), converts the bracketed expressions and sets the text.
// A font whose character set has no code page throws Fr2Error.
void SetMemoTextFromFR2(TfrxReaderState& state, TfrxCustomMemoView& memo, const std::vector<std::string>& rawLines);

}  // namespace frx
