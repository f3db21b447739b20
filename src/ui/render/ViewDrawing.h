#pragma once
// One printable object of a report page, drawn into its rectangle in page
// pixels: text objects, lines, shapes, pictures, check boxes, and labelled
// boxes for the objects whose content is not drawn here.
#include <QRectF>

class QPainter;

namespace frx {
class TfrxView;
}

namespace frx::render {

// `rect` is where the view's Left/Top/Width/Height put it on the page; lines
// use its corners as stored, so a negative width or height draws backwards.
void DrawView(QPainter& painter, const TfrxView& view, const QRectF& rect);

}  // namespace frx::render
