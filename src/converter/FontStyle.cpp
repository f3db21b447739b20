/*
 * Translates the FR2 font-style bit word into the FR3 font-style set; for example, word 3 gives
 * italic and bold.
 */
#include "converter/FontStyle.h"

#include "fr3model/Font.h"

namespace frx {

int FR2StyleToFontStyles(int word) {
    const int w = word & 0xFF;
    int styles = 0;
    if (w & 1) styles |= fsItalic;
    if (w & 2) styles |= fsBold;
    if (w & 4) styles |= fsUnderline;
    if (w & 8) styles |= fsStrikeOut;
    return styles;
}

}  // namespace frx
