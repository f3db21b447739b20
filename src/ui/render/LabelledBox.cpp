/*
 * Draws a placeholder: a pale box with a dashed cosmetic outline and the label centred and
 * word-wrapped inside. The painter's state is restored afterwards.
 */
#include "ui/render/LabelledBox.h"

#include <QPainter>

#include "ui/render/TextBox.h"

namespace frx::render {

void DrawLabelledBox(QPainter& painter, const QRectF& rect, const QString& label) {
    painter.save();
    painter.fillRect(rect, QColor(240, 244, 250));
    QPen pen(QColor(120, 140, 170), 0, Qt::DashLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    TextBoxStyle style = CaptionStyle(QColor(60, 80, 110), 10);
    style.WordWrap = true;
    style.Horizontal = Qt::AlignHCenter;
    style.Vertical = Qt::AlignVCenter;
    DrawTextBox(painter, rect, label, style);
    painter.restore();
}

}  // namespace frx::render
