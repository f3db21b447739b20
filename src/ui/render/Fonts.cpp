#include "ui/render/Fonts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fr3model/Font.h"

namespace frx::render {

namespace {

constexpr int kGB2312Charset = 134;
constexpr int kChineseBig5Charset = 136;
constexpr int kShiftJisCharset = 128;
constexpr int kHangulCharset = 129;

bool IsCjkCharset(int charset) {
    return charset == kGB2312Charset || charset == kChineseBig5Charset || charset == kShiftJisCharset ||
           charset == kHangulCharset;
}

// Templates name Windows fonts; where one is missing, a font of the same kind
// that covers the script stands in, so text stays legible.
QFont MakeFont(const QString& family, int pixelHeight, int style, int charset) {
    QFont f(family);
    QStringList fallbacks;
    if (IsCjkCharset(charset)) fallbacks << "WenQuanYi Micro Hei" << "Noto Sans CJK SC";
    fallbacks << "DejaVu Sans" << "Liberation Sans";
    f.setFamilies(QStringList{family} + fallbacks);
    f.setPixelSize(std::max(1, pixelHeight));
    f.setBold((style & fsBold) != 0);
    f.setItalic((style & fsItalic) != 0);
    f.setUnderline((style & fsUnderline) != 0);
    f.setStrikeOut((style & fsStrikeOut) != 0);
    return f;
}

}  // namespace

QFont ToQFont(const TFont& font) {
    // A negative height is the character height; a positive one includes the
    // internal leading, about a fifth more.
    const int h = font.Height();
    const int pixels = h < 0 ? -h : h * 5 / 6;
    return MakeFont(QString::fromStdString(font.Name()), pixels, font.Style(), font.Charset());
}

QFont ToQFont(const std::string& name, int points, int style, int charset) {
    const int pixels = static_cast<int>(std::lround(std::abs(static_cast<double>(points)) * 96.0 / 72.0));
    return MakeFont(QString::fromStdString(name), std::min(pixels, 2000), style, charset);
}

}  // namespace frx::render
