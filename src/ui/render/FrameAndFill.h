#pragma once
// The fill and the frame lines of a view or band.
#include <QPen>
#include <QRectF>
#include <cstdint>

#include "fr3model/Frame.h"

class QPainter;

namespace frx {
class TfrxCustomFill;
}

namespace frx::render {

// How one line is drawn: colour, width in pixels, style.
struct LineLook {
    std::int32_t Color = 0;
    double Width = 1;
    TfrxFrameStyle Style = TfrxFrameStyle::fsSolid;
};
LineLook LookOf(const TfrxFrameLine& line);
// The frame's common colour, width and style (lines and shapes use them).
LineLook LookOf(const TfrxFrame& frame);

void DrawFill(QPainter& painter, const QRectF& rect, const TfrxCustomFill& fill);
// Only the sides the frame has, each with its own line; the drop shadow first.
void DrawFrame(QPainter& painter, const QRectF& rect, const TfrxFrame& frame);
// The pen of a frame line (no pen for "no colour"); double lines draw as one.
QPen FramePen(const LineLook& line);
// One frame-style line from `a` to `b` (double lines drawn as two).
void DrawStyledLine(QPainter& painter, QPointF a, QPointF b, const LineLook& line);

}  // namespace frx::render
