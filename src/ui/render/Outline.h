#pragma once
// The outline that shows a selected or marked object over a drawn page.
#include <QColor>
#include <QRectF>

class QPainter;

namespace frx::render {

inline const QColor kSelectionColor{0, 120, 215};

// With handles at the corners, for the selection; a plain outline for marks.
void DrawOutline(QPainter& painter, const QRectF& rect, const QColor& color, bool handles);

}  // namespace frx::render
