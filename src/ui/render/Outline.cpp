/*
 * Outlines a rectangle with a two-pixel cosmetic pen, optionally with filled corner handles, and
 * restores the painter's state afterwards.
 */
#include "ui/render/Outline.h"

#include <QPainter>

namespace frx::render {

void DrawOutline(QPainter& painter, const QRectF& r, const QColor& color, bool handles) {
    painter.save();
    QPen pen(color, 2);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    if (handles) {
        // Handles keep their screen size at any zoom.
        painter.setBrush(color);
        // Dividing by the horizontal scale makes handles six device pixels across. That scale is
        // used for both directions.
        const double s = 3 / painter.transform().m11();
        for (QPointF p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            painter.drawRect(QRectF(p - QPointF(s, s), QSizeF(2 * s, 2 * s)));
    }
    painter.restore();
}

}  // namespace frx::render
