/*
 * Lays out multi-line text in a rectangle and paints it, applying gaps, line spacing, wrapping,
 * alignment and rotation. DrawTextBox moves the painter's origin to the box centre and rotates it
 * there. For angles near a quarter turn it swaps width and height. It builds one QTextLayout per
 * paragraph, stacking them on a single running height, and then places the whole block by its
 * vertical alignment. CaptionStyle is a preset for small unwrapped labels with no vertical gap.
 */
#include "ui/render/TextBox.h"

#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace frx::render {

namespace {

bool IsSideways(int rotation) {
    // Brings any angle, negative or above 360, into the range 0 to 359; for example -90 becomes
    // 270, which counts as sideways. Angles within 45 degrees of a quarter turn swap the box's
    // axes.
    const int r = ((rotation % 360) + 360) % 360;
    return (r > 45 && r < 135) || (r > 225 && r < 315);
}

}  // namespace

TextBoxStyle CaptionStyle(const QColor& color, int pixels) {
    TextBoxStyle style;
    style.Font.setFamilies({"DejaVu Sans", "WenQuanYi Micro Hei"});
    style.Font.setPixelSize(pixels);
    style.Color = color;
    style.WordWrap = false;
    style.GapY = 0;
    return style;
}

void DrawTextBox(QPainter& painter, const QRectF& box, const QString& text, const TextBoxStyle& style) {
    if (text.isEmpty() || box.width() <= 0 || box.height() <= 0) return;
    painter.save();
    if (style.Clip) painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(box.center());
    painter.rotate(-style.Rotation);
    const bool sideways = IsSideways(style.Rotation);
    const double w = sideways ? box.height() : box.width();
    const double h = sideways ? box.width() : box.height();
    // Kept at 1 pixel or more, so gaps wider than the box still give each line a positive width.
    const double innerWidth = std::max(1.0, w - 2 * style.GapX);

    QTextOption option(style.Horizontal);
    option.setWrapMode(!style.WordWrap    ? QTextOption::NoWrap
                       : style.WordBreak ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                          : QTextOption::WordWrap);
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    double height = 0;
    QString body = text;
    // CRLF and lone CR breaks both become '\n'. One trailing break is dropped so that it does not
    // add an empty last line.
    body.replace("\r\n", "\n").replace('\r', '\n');
    if (body.endsWith('\n')) body.chop(1);
    for (const QString& paragraph : body.split('\n')) {
        auto layout = std::make_unique<QTextLayout>(paragraph, style.Font, painter.device());
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(innerWidth);
            line.setPosition(QPointF(0, height));
            height += line.height() + style.LineSpacing;
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }
    // The loop adds spacing after every line, including the last; this takes the spacing after the
    // last line back off the block height.
    height -= style.LineSpacing;

    // Top is measured in the rotated frame, whose origin is the box centre. Example: h 40, GapY 1,
    // block height 20 gives a top of -19; bottom alignment gives 19 - 20 = -1; centring gives -10
    // and ignores GapY.
    double top = -h / 2 + style.GapY;
    if (style.Vertical & Qt::AlignBottom)
        top = h / 2 - style.GapY - height;
    else if (style.Vertical & Qt::AlignVCenter)
        top = -height / 2;
    painter.setPen(style.Color);
    for (const auto& layout : layouts) layout->draw(&painter, QPointF(-w / 2 + style.GapX, top));
    painter.restore();
}

}  // namespace frx::render
