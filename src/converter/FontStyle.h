#pragma once
// The FR2 font-style word as an FR3 font-style set.

namespace frx {

// FR2 bits: 0 italic, 1 bold, 2 underline, 3 strike-out; only the low byte counts.
// Returns a combination of TFontStyle bits (fsBold, fsItalic, fsUnderline, fsStrikeOut).
int FR2StyleToFontStyles(int word);

}  // namespace frx
