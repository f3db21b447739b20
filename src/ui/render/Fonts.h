#pragma once
// Model fonts as Qt fonts, sized in 96-dpi pixels so that a painter scaled to
// the page draws them at their printed size.
#include <QFont>
#include <string>

namespace frx {
class TFont;
}

namespace frx::render {

QFont ToQFont(const TFont& font);
// An FR2 font as stored: name, size in points, TFontStyle bits, character set.
QFont ToQFont(const std::string& name, int points, int style, int charset);

}  // namespace frx::render
