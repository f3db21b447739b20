/*
 * Draws one report object into its page rectangle, choosing a drawer from the object's runtime
 * type. Memos become filled, framed text boxes with a mark when they have conditional highlights.
 * Lines can have arrowheads, shapes are a clipped fill under an outlined path, pictures are
 * decoded images, and check boxes show a mark. Any other object, and any picture that cannot be
 * shown, becomes a labelled box whose text BoxLabel builds from the class, the name and what the
 * object holds. Pen, brush and clip changes happen between save and restore, so the caller's
 * painter state comes back unchanged.
 */
#include "ui/render/ViewDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fr3model/BarCodeView.h"
#include "fr3model/ChartView.h"
#include "fr3model/CheckBoxView.h"
#include "fr3model/LineView.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/PictureView.h"
#include "fr3model/ShapeView.h"
#include "fr3model/Subreport.h"
#include "platform/ComponentStreamReader.h"
#include "ui/render/Colors.h"
#include "ui/render/Fonts.h"
#include "ui/render/FrameAndFill.h"
#include "ui/render/GraphicImage.h"
#include "ui/render/LabelledBox.h"
#include "ui/render/TextBox.h"

namespace frx::render {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString ClassAndName(const TfrxComponent& c) { return Q(std::string(c.ClassName())) + " " + Q(c.Name()); }

// The identifier of an enumerated property's value, through the class's table.
QString EnumText(const TfrxPersistent& obj, std::string_view property) {
    // Returns an empty string when the property is missing, is not an enumeration, or holds a
    // value outside the name table, for example a stored 7 with only five names.
    const PropInfo* p = FindProp(obj, property);
    if (!p || !p->Enum) return {};
    const std::int64_t v = p->Get(obj).AsInt();
    return v >= 0 && static_cast<std::size_t>(v) < p->Enum->Names.size() ? Q(std::string(p->Enum->Names[v])) : QString();
}

Qt::Alignment HorizontalOf(TfrxHAlign a) {
    switch (a) {
        case TfrxHAlign::haRight: return Qt::AlignRight;
        case TfrxHAlign::haCenter: return Qt::AlignHCenter;
        case TfrxHAlign::haBlock: return Qt::AlignJustify;
        default: return Qt::AlignLeft;
    }
}

Qt::Alignment VerticalOf(TfrxVAlign a) {
    switch (a) {
        case TfrxVAlign::vaBottom: return Qt::AlignBottom;
        case TfrxVAlign::vaCenter: return Qt::AlignVCenter;
        default: return Qt::AlignTop;
    }
}

// Only highlights with a non-empty condition count; a memo whose highlights all lack a condition
// gets no corner mark.
bool HasHighlight(const TfrxCustomMemoView& memo) {
    for (const auto& h : memo.Highlights())
        if (!h->Condition.empty()) return true;
    return false;
}

// A small triangle in the top right-hand corner.
void DrawHighlightMark(QPainter& painter, const QRectF& rect) {
    // The triangle side is at most 8 pixels and at most a third of the shorter side. A 60×12 memo
    // gets a 4-pixel triangle, and a rect with no area draws nothing.
    const double side = std::min({8.0, rect.width() / 3, rect.height() / 3});
    if (side <= 0) return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHighlightMarkColor);
    painter.drawPolygon(QPolygonF{rect.topRight(), rect.topRight() - QPointF(side, 0), rect.topRight() + QPointF(0, side)});
    painter.restore();
}

// Highlights apply only while the report runs and their condition holds, so a
// memo is drawn in its default look; the corner mark tells that it may change.
void DrawMemo(QPainter& painter, const TfrxCustomMemoView& memo, const QRectF& rect) {
    DrawFill(painter, rect, memo.Fill());
    TextBoxStyle style;
    style.Font = ToQFont(memo.Font());
    style.Color = ToQColor(memo.Font().Color());
    style.Horizontal = HorizontalOf(memo.HAlign);
    style.Vertical = VerticalOf(memo.VAlign);
    style.WordWrap = memo.WordWrap;
    style.WordBreak = memo.WordBreak;
    style.Rotation = memo.Rotation();
    style.LineSpacing = memo.LineSpacing;
    style.GapX = memo.GapX;
    style.GapY = memo.GapY;
    style.Clip = memo.Clipped;
    // An invalid font colour skips only the text; the fill, the frame and the highlight mark are
    // still drawn.
    if (style.Color.isValid()) DrawTextBox(painter, rect, Q(memo.Text()), style);
    DrawFrame(painter, rect, memo.Frame());
    // The rect is normalized so that a negative width or height still puts the mark at the visible
    // top right-hand corner.
    if (HasHighlight(memo)) DrawHighlightMark(painter, rect.normalized());
}

void DrawArrow(QPainter& painter, QPointF tip, QPointF from, const TfrxCustomLineView& line) {
    // u is the unit vector from tail to tip and n is its normal. The head's base sits ArrowLength
    // back from the tip and spreads ArrowWidth to each side. A zero-length segment has no
    // direction, so it gets no head.
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return;
    const QPointF u = d / length, n(-u.y(), u.x());
    const QPointF base = tip - u * line.ArrowLength;
    QPolygonF head{base + n * line.ArrowWidth, tip, base - n * line.ArrowWidth};
    // A solid head is filled with the current pen colour; an open head strokes its two sides only.
    if (line.ArrowSolid) {
        painter.setBrush(painter.pen().color());
        painter.drawPolygon(head);
    } else {
        painter.drawPolyline(head);
    }
}

void DrawLine(QPainter& painter, const TfrxCustomLineView& view, const QRectF& rect) {
    // A line runs from its corner along its width and height; a line that is
    // not diagonal has one of them 0.
    const QPointF a = rect.topLeft();
    // Example: Width 100 and Height 3 on a line that is not diagonal. The larger absolute value
    // wins, so the line ends at (a.x + 100, a.y) and the 3 is ignored.
    const QPointF b = view.Diagonal ? QPointF(a.x() + view.Width(), a.y() + view.Height())
                      : std::abs(view.Width()) >= std::abs(view.Height()) ? QPointF(a.x() + view.Width(), a.y())
                                                                          : QPointF(a.x(), a.y() + view.Height());
    DrawStyledLine(painter, a, b, LookOf(view.Frame()));
    painter.save();
    // Arrowheads get a plain pen in the frame colour at least 1 pixel wide, whatever the frame's
    // line style.
    painter.setPen(QPen(ToQColor(view.Frame().Color()), std::max(view.Frame().Width(), 1.0)));
    // Each head points outward: the end arrow points at b coming from a, and the start arrow
    // points at a coming from b.
    if (view.ArrowEnd) DrawArrow(painter, b, a, view);
    if (view.ArrowStart) DrawArrow(painter, a, b, view);
    painter.restore();
}

void DrawShape(QPainter& painter, const TfrxShapeView& shape, const QRectF& rect) {
    const TfrxFrame& frame = shape.Frame();
    QPainterPath path;
    switch (shape.Shape) {
        case TfrxShapeKind::skRectangle: path.addRect(rect); break;
        case TfrxShapeKind::skRoundRectangle: {
            // A Curve of 0 or below gives a radius of a quarter of the shorter side; an 80×40 rect
            // gets 10.
            const double r = shape.Curve > 0 ? shape.Curve : std::min(rect.width(), rect.height()) / 4;
            path.addRoundedRect(rect, r, r);
            break;
        }
        case TfrxShapeKind::skEllipse: path.addEllipse(rect); break;
        case TfrxShapeKind::skTriangle:
            path.addPolygon(QPolygonF{QPointF(rect.center().x(), rect.top()), rect.bottomRight(), rect.bottomLeft()});
            path.closeSubpath();
            break;
        case TfrxShapeKind::skDiamond:
            path.addPolygon(QPolygonF{QPointF(rect.center().x(), rect.top()), QPointF(rect.right(), rect.center().y()),
                                      QPointF(rect.center().x(), rect.bottom()), QPointF(rect.left(), rect.center().y())});
            path.closeSubpath();
            break;
        // The two diagonal kinds are single strokes in the frame's look. They return before any
        // fill or outline, so they have no fill.
        case TfrxShapeKind::skDiagonal1:
            DrawStyledLine(painter, rect.bottomLeft(), rect.topRight(), LookOf(frame));
            return;
        case TfrxShapeKind::skDiagonal2:
            DrawStyledLine(painter, rect.topLeft(), rect.bottomRight(), LookOf(frame));
            return;
    }
    painter.save();
    // Clipping to the path lets DrawFill paint its usual rectangle while only the inside of the
    // shape shows.
    painter.setClipPath(path, Qt::IntersectClip);
    DrawFill(painter, rect, shape.Fill());
    painter.restore();
    painter.save();
    // The clip was restored first, so the outline's full pen width shows, including the half
    // outside the path.
    painter.setPen(FramePen(LookOf(frame)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void DrawPicture(QPainter& painter, const TfrxPictureView& view, const QRectF& rect) {
    DrawFill(painter, rect, view.Fill());
    const auto& graphic = view.Picture().Graphic();
    // Metafile graphics are not decoded here; they appear as a labelled box naming the class and
    // TMetafile.
    if (graphic && graphic->Kind == TGraphicKind::Metafile) {
        DrawLabelledBox(painter, rect, ClassAndName(view) + "\nTMetafile");
    } else if (graphic) {
        const QImage image = DecodeGraphic(graphic->Kind, graphic->Bytes);
        // A graphic that fails to decode falls back to a labelled box that gives the graphic's
        // class name.
        if (image.isNull())
            DrawLabelledBox(painter, rect, ClassAndName(view) + "\n" + Q(std::string(graphic->ClassName())));
        else
            DrawImage(painter, rect, image, view.Stretched, view.KeepAspectRatio, view.Center);
    } else {
        // With no graphic at all, the box shows the data field on a second line when the picture
        // has one.
        DrawLabelledBox(painter, rect, ClassAndName(view) + (view.DataField.empty() ? QString() : "\n" + Q(view.DataField)));
    }
    DrawFrame(painter, rect, view.Frame());
}

void DrawMark(QPainter& painter, const QRectF& box, int mark) {
    // 0 cross, 1 check, 2 cross in a box, 3 plus, 4 minus
    const QRectF r = box.adjusted(box.width() / 5, box.height() / 5, -box.width() / 5, -box.height() / 5);
    // Plus falls through to draw the same horizontal bar as minus. Any other code, including -1
    // for an unchecked box with usEmpty, draws nothing.
    switch (mark) {
        case 0:
        case 2:
            painter.drawLine(r.topLeft(), r.bottomRight());
            painter.drawLine(r.bottomLeft(), r.topRight());
            if (mark == 2) painter.drawRect(r);
            break;
        case 1:
            painter.drawPolyline(QPolygonF{QPointF(r.left(), r.center().y()), QPointF(r.center().x() - r.width() / 8, r.bottom()),
                                           r.topRight()});
            break;
        case 3:
            painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
            [[fallthrough]];
        case 4: painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y())); break;
        default: break;
    }
}

void DrawCheckBox(QPainter& painter, const TfrxCheckBoxView& box, const QRectF& rect) {
    DrawFill(painter, rect, box.Fill());
    int mark = -1;
    if (box.Checked) {
        // The check style's underlying integer is passed straight through as the mark code, so
        // each value draws the mark at that position in DrawMark's list.
        mark = static_cast<int>(box.CheckStyle);
    } else {
        switch (box.UncheckStyle) {
            case TfrxUncheckStyle::usCross: mark = 0; break;
            case TfrxUncheckStyle::usLineCross: mark = 2; break;
            case TfrxUncheckStyle::usMinus: mark = 4; break;
            case TfrxUncheckStyle::usEmpty: break;
        }
    }
    painter.save();
    // The stroke is an eighth of the shorter side and at least 1 pixel; a 24×16 box gets 2 pixels.
    // Round caps and joins soften the mark's ends.
    painter.setPen(QPen(ToQColor(box.CheckColor), std::max(1.0, std::min(rect.width(), rect.height()) / 8), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    DrawMark(painter, rect, mark);
    painter.restore();
    DrawFrame(painter, rect, box.Frame());
}

// The chart's series by class, with how many of each, from the chart's stream
// (a chart loaded from a file keeps its stream as it was read).
QString SeriesText(const TfrxChartView& chart) {
    std::vector<std::string> classes;
    try {
        // Reading the stream can throw; in that case only the count from the series data is shown.
        classes = ChildComponentClasses(chart.ChartStream());
    } catch (const std::exception&) {
        return QStringLiteral("%1 series").arg(chart.SeriesData().Count());  // what the series data tells
    }
    if (classes.empty()) return QStringLiteral("no series");
    // A vector keeps the order in which classes first appear. Classes A, B, A give "3 series: A
    // ×2, B ×1".
    std::vector<std::pair<std::string, int>> counts;  // in the order the classes first appear
    for (const std::string& c : classes) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == c; });
        if (it == counts.end())
            counts.emplace_back(c, 1);
        else
            ++it->second;
    }
    QStringList parts;
    for (const auto& [name, count] : counts) parts << QStringLiteral("%1 ×%2").arg(Q(name)).arg(count);
    return QStringLiteral("%1 series: %2").arg(classes.size()).arg(parts.join(", "));
}

}  // namespace

QString BoxLabel(const TfrxView& view) {
    QString label = ClassAndName(view);
    // Charts, bar codes and sub-reports return early, so their labels never include a data-field
    // line.
    if (const auto* chart = frxCast<TfrxChartView>(&view)) return label + "\n" + SeriesText(*chart);
    // A bar code shows its expression when one is set and its static text otherwise, after the bar
    // type's name.
    if (const auto* bar = frxCast<TfrxBarCodeView>(&view))
        return label + "\n" + EnumText(*bar, "BarType") + ": " + Q(bar->Expression.empty() ? bar->Text : bar->Expression);
    if (const auto* sub = frxCast<TfrxSubreport>(&view))
        return label + "\n→ " + (sub->SubPage() ? Q(sub->SubPage()->Name()) : QStringLiteral("-"));
    if (!view.DataField.empty()) label += "\n" + Q(view.DataSetName()) + "." + Q(view.DataField);
    return label;
}

void DrawView(QPainter& painter, const TfrxView& view, const QRectF& rect) {
    // The first cast that succeeds picks the drawer. An object matching none of them falls through
    // to a labelled box.
    if (const auto* memo = frxCast<TfrxCustomMemoView>(&view)) return DrawMemo(painter, *memo, rect);
    if (const auto* line = frxCast<TfrxCustomLineView>(&view)) return DrawLine(painter, *line, rect);
    if (const auto* shape = frxCast<TfrxShapeView>(&view)) return DrawShape(painter, *shape, rect);
    if (const auto* picture = frxCast<TfrxPictureView>(&view)) return DrawPicture(painter, *picture, rect);
    if (const auto* check = frxCast<TfrxCheckBoxView>(&view)) return DrawCheckBox(painter, *check, rect);
    // The label gets a normalized rect so that a negative width or height still gives a positive
    // box; the frame gets the rect as stored.
    DrawLabelledBox(painter, rect.normalized(), BoxLabel(view));
    DrawFrame(painter, rect, view.Frame());
}

}  // namespace frx::render
