#pragma once
// Dialog pages as the forms they show: a window with its caption, and each
// control drawn in the manner of its kind.
#include <QRectF>

class QPainter;

namespace frx {
class TfrxDialogPage;
class TfrxDialogControl;
}  // namespace frx

namespace frx::render {

// Where a dialog page's client area begins inside its window.
QPointF DialogClientOrigin();
void DrawDialogFrame(QPainter& painter, const TfrxDialogPage& page);
void DrawDialogControl(QPainter& painter, const TfrxDialogControl& control, const QRectF& rect);

}  // namespace frx::render
