/*
 * Reads an FR2 font block into an FR3 font, in the fixed order the stream stores its fields.
 */
#include "converter/FontBlock.h"

#include "converter/FontStyle.h"
#include "converter/Fr2Stream.h"
#include "fr3model/Font.h"

namespace frx {

void ReadFont(Fr2Stream& s, TFont& font) {
    font.SetName(s.ReadCountedString());
    font.SetSize(s.ReadInt());
    font.SetStyle(FR2StyleToFontStyles(s.ReadWord()));
    font.SetColor(s.ReadInt());
    // Only the low byte of the stored word is the character set.
    font.SetCharset(s.ReadWord() & 0xFF);
}

}  // namespace frx
