#pragma once
// Text laid out in a box as a template's text object prints it: gaps, line
// spacing, word wrap, alignment and rotation about the box's centre.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace frx::render {

struct TextBoxStyle {
    QFont Font;
    QColor Color = Qt::black;
    Qt::Alignment Horizontal = Qt::AlignLeft;  // AlignLeft, AlignRight, AlignHCenter or AlignJustify
    Qt::Alignment Vertical = Qt::AlignTop;     // AlignTop, AlignBottom or AlignVCenter
    bool WordWrap = true;
    bool WordBreak = false;  // long words may break inside
    int Rotation = 0;        // degrees, counter-clockwise
    double LineSpacing = 2;  // pixels between lines
    double GapX = 2, GapY = 1;
    bool Clip = true;
};

// Small one-line captions drawn over a page: band names, labelled boxes.
TextBoxStyle CaptionStyle(const QColor& color, int pixels);

// `text` holds lines separated by line breaks.
void DrawTextBox(QPainter& painter, const QRectF& box, const QString& text, const TextBoxStyle& style);

}  // namespace frx::render
