#pragma once
// One printable object of a report page, drawn into its rectangle in page
// pixels: text objects, lines, shapes, pictures, check boxes, and labelled
// boxes for the objects whose content is not drawn here.
#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace frx {
class TfrxView;
}

namespace frx::render {

// `rect` is where the view's Left/Top/Width/Height put it on the page; lines
// use its corners as stored, so a negative width or height draws backwards.
void DrawView(QPainter& painter, const TfrxView& view, const QRectF& rect);

// What the labelled box of an object whose content is not drawn says: class
// and name, then what it is made of (a chart's series by class and count, a
// bar code's type and text, a sub-report's page, a data field).
QString BoxLabel(const TfrxView& view);

// The corner mark of a memo that has conditional highlights.
inline const QColor kHighlightMarkColor{255, 140, 0};

}  // namespace frx::render
