/*
 * Paints the fills and frame lines of FR3 views and bands with Qt. DrawFill chooses a painter by
 * the fill's concrete type. DrawFrame draws the drop shadow, then each side named in the frame's
 * side flags through DrawStyledLine, which takes its pen from FramePen. Frame styles and brush
 * hatches are mapped onto Qt pen and brush styles.
 */
#include "ui/render/FrameAndFill.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "fr3model/Fill.h"
#include "fr3model/Frame.h"
#include "ui/render/Colors.h"

namespace frx::render {

namespace {

Qt::BrushStyle HatchOf(TBrushStyle style) {
    switch (style) {
        case TBrushStyle::bsHorizontal: return Qt::HorPattern;
        case TBrushStyle::bsVertical: return Qt::VerPattern;
        case TBrushStyle::bsFDiagonal: return Qt::FDiagPattern;
        case TBrushStyle::bsBDiagonal: return Qt::BDiagPattern;
        case TBrushStyle::bsCross: return Qt::CrossPattern;
        case TBrushStyle::bsDiagCross: return Qt::DiagCrossPattern;
        default: return Qt::SolidPattern;
    }
}

// Several dotted styles share Qt::DotLine. fsDouble and unlisted styles fall back to a solid line,
// and DrawStyledLine does the doubling itself.
Qt::PenStyle PenStyleOf(TfrxFrameStyle style) {
    switch (style) {
        case TfrxFrameStyle::fsDash: return Qt::DashLine;
        case TfrxFrameStyle::fsDot:
        case TfrxFrameStyle::fsAltDot:
        case TfrxFrameStyle::fsSquare: return Qt::DotLine;
        case TfrxFrameStyle::fsDashDot: return Qt::DashDotLine;
        case TfrxFrameStyle::fsDashDotDot: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

// BackColor is painted first and the hatch in ForeColor over it, so the background shows between
// the hatch lines.
void DrawBrush(QPainter& painter, const QRectF& rect, const TfrxBrushFill& brush) {
    if (!IsNoColor(brush.BackColor)) painter.fillRect(rect, ToQColor(brush.BackColor));
    if (brush.Style != TBrushStyle::bsSolid && brush.Style != TBrushStyle::bsClear && !IsNoColor(brush.ForeColor)) {
        QBrush hatch(ToQColor(brush.ForeColor), HatchOf(brush.Style));
        // Undoing the painter's scale keeps the hatch pattern at its device-pixel size instead of
        // growing with zoom.
        hatch.setTransform(QTransform::fromScale(1 / painter.transform().m11(), 1 / painter.transform().m22()));
        painter.fillRect(rect, hatch);
    }
}

void DrawGradient(QPainter& painter, const QRectF& rect, const TfrxGradientFill& g) {
    const QColor start = ToQColor(g.StartColor), end = ToQColor(g.EndColor);
    switch (g.GradientStyle) {
        case TfrxGradientStyle::gsElliptic:
        case TfrxGradientStyle::gsRectangle: {
            // Elliptic and rectangle styles both become a radial gradient from EndColor at the
            // centre to StartColor at half the longer side. For a 100x60 rectangle that radius is
            // 50.
            QRadialGradient radial(rect.center(), std::max(rect.width(), rect.height()) / 2);
            radial.setColorAt(0, end);
            radial.setColorAt(1, start);
            painter.fillRect(rect, radial);
            return;
        }
        default: break;
    }
    const bool vertical = g.GradientStyle == TfrxGradientStyle::gsVertical ||
                          g.GradientStyle == TfrxGradientStyle::gsVertCenter;
    QLinearGradient linear(rect.topLeft(), vertical ? rect.bottomLeft() : rect.topRight());
    // Centre styles run start, end, start, so the end colour lies along the middle of the
    // rectangle.
    if (g.GradientStyle == TfrxGradientStyle::gsVertCenter || g.GradientStyle == TfrxGradientStyle::gsHorizCenter) {
        linear.setColorAt(0, start);
        linear.setColorAt(0.5, end);
        linear.setColorAt(1, start);
    } else {
        linear.setColorAt(0, start);
        linear.setColorAt(1, end);
    }
    painter.fillRect(rect, linear);
}

void DrawGlass(QPainter& painter, const QRectF& rect, const TfrxGlassFill& g) {
    const QColor base = ToQColor(g.Color);
    painter.fillRect(rect, base);
    const bool horizontal = g.Orientation == TfrxGlassFillOrientation::foHorizontal ||
                            g.Orientation == TfrxGlassFillOrientation::foHorizontalMirror;
    QRectF half = rect;
    if (horizontal)
        half.setHeight(rect.height() / 2);
    else
        half.setWidth(rect.width() / 2);
    // A white highlight at up to 60% opacity: Blend 0.5 gives alpha 0.3, and Blend values outside
    // 0..1 are clamped first.
    QColor light = Qt::white;
    light.setAlphaF(std::clamp(g.Blend, 0.0, 1.0) * 0.6);
    painter.fillRect(half, light);
}

}  // namespace

void DrawFill(QPainter& painter, const QRectF& rect, const TfrxCustomFill& fill) {
    if (const auto* brush = frxCast<TfrxBrushFill>(&fill))
        DrawBrush(painter, rect, *brush);
    else if (const auto* gradient = frxCast<TfrxGradientFill>(&fill))
        DrawGradient(painter, rect, *gradient);
    else if (const auto* glass = frxCast<TfrxGlassFill>(&fill))
        DrawGlass(painter, rect, *glass);
}

LineLook LookOf(const TfrxFrameLine& line) { return {line.Color, line.Width, line.Style}; }
LineLook LookOf(const TfrxFrame& frame) { return {frame.Color(), frame.Width(), frame.Style()}; }

QPen FramePen(const LineLook& line) {
    const QColor color = ToQColor(line.Color);
    // An invalid colour from ToQColor gives no pen at all.
    if (!color.isValid()) return QPen(Qt::NoPen);
    QPen pen(color, std::max(line.Width, 0.0), PenStyleOf(line.Style), Qt::FlatCap);
    // A width of zero or less becomes a cosmetic pen one device pixel wide, so hair lines stay
    // visible at any zoom.
    if (line.Width <= 0) pen.setCosmetic(true);
    return pen;
}

void DrawStyledLine(QPainter& painter, QPointF a, QPointF b, const LineLook& line) {
    if (IsNoColor(line.Color)) return;
    painter.setPen(FramePen(line));
    if (line.Style != TfrxFrameStyle::fsDouble) {
        painter.drawLine(a, b);
        return;
    }
    // Two lines a line width apart on either side of the middle.
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // A zero-length double line draws nothing, which also avoids dividing by zero below.
    if (length == 0) return;
    // The unit normal is scaled by the line width. A horizontal line of width 2 gets the normal
    // (0, 2), so the two strokes lie 2 pixels above and below the middle.
    const QPointF normal(-d.y() / length * line.Width, d.x() / length * line.Width);
    painter.drawLine(a + normal, b + normal);
    painter.drawLine(a - normal, b - normal);
}

void DrawFrame(QPainter& painter, const QRectF& rect, const TfrxFrame& frame) {
    // The shadow is two strips along the right and bottom edges, each starting the shadow width in
    // from the top or left.
    if (frame.DropShadow && frame.ShadowWidth > 0) {
        const QColor shadow = ToQColor(frame.ShadowColor);
        const double s = frame.ShadowWidth;
        painter.fillRect(QRectF(rect.right(), rect.top() + s, s, rect.height()), shadow);
        painter.fillRect(QRectF(rect.left() + s, rect.bottom(), rect.width() - s, s), shadow);
    }
    if (frame.Typ & ftTop) DrawStyledLine(painter, rect.topLeft(), rect.topRight(), LookOf(frame.TopLine()));
    if (frame.Typ & ftBottom) DrawStyledLine(painter, rect.bottomLeft(), rect.bottomRight(), LookOf(frame.BottomLine()));
    if (frame.Typ & ftLeft) DrawStyledLine(painter, rect.topLeft(), rect.bottomLeft(), LookOf(frame.LeftLine()));
    if (frame.Typ & ftRight) DrawStyledLine(painter, rect.topRight(), rect.bottomRight(), LookOf(frame.RightLine()));
}

}  // namespace frx::render
