/*
 * Draws one FR3 page, and finds components on it, in page pixels. A component's rectangle comes
 * from its own Left and Top plus its parents' offsets and the page origin, and both the drawing
 * and the hit test use that rectangle. DrawPage paints the background, then the bands, the visible
 * objects, the hidden objects faded, and finally marks and the selection, all inside one
 * save/restore.
 */
#include "ui/render/PageDrawing.h"

#include <QPainter>

#include "fr3model/Band.h"
#include "fr3model/DialogControl.h"
#include "fr3model/Page.h"
#include "fr3model/PictureView.h"
#include "fr3model/View.h"
#include "ui/render/Colors.h"
#include "ui/render/DialogDrawing.h"
#include "ui/render/FrameAndFill.h"
#include "ui/render/GraphicImage.h"
#include "ui/render/LabelledBox.h"
#include "ui/render/Outline.h"
#include "ui/render/TextBox.h"
#include "ui/render/ViewDrawing.h"

namespace frx::render {

namespace {

constexpr double kDataComponentWidth = 130, kDataComponentHeight = 26;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Where the page's own coordinates begin.
QPointF Origin(const TfrxPage& page) {
    // Margins are in millimetres, and report page objects are placed from the top-left margin.
    if (const auto* report = frxCast<TfrxReportPage>(&page))
        return {report->LeftMargin * kPixelsPerMm, report->TopMargin * kPixelsPerMm};
    if (frxCast<TfrxDialogPage>(&page)) return DialogClientOrigin();
    return {};
}

// Where the component's own coordinates put it on its page. The horizontal
// bands of a report page span the page: their Left counts for nothing, and
// objects on them keep page-relative Left values.
QPointF PagePosition(const TfrxComponent& c) {
    QPointF at(c.Left(), c.Top());
    const auto* self = frxCast<TfrxBand>(&c);
    if (self && !self->Vertical) at.setX(0);
    // Each parent up to the page adds its Top, but adds its Left only when it is not a horizontal
    // band. An object at Left 50 on a band at Left 10 therefore stays at x 50.
    for (const TfrxComponent* p = c.Parent(); p && !frxCast<TfrxPage>(p); p = p->Parent()) {
        at.ry() += p->Top();
        const auto* band = frxCast<TfrxBand>(p);
        if (!band || band->Vertical) at.rx() += p->Left();
    }
    return at;
}

// The component's rectangle as stored (width and height may be negative).
QRectF RawRect(const TfrxComponent& c) {
    const TfrxPage* page = c.Page();
    QPointF at = PagePosition(c);
    if (page) at += Origin(*page);
    double w = c.Width(), h = c.Height();
    if (!frxCast<TfrxView>(&c) && !frxCast<TfrxBand>(&c) && !frxCast<TfrxDialogControl>(&c)) {
        // Data components have no size of their own on their page.
        w = kDataComponentWidth;
        h = kDataComponentHeight;
    }
    return {at, QSizeF(w, h)};
}

void DrawPaper(QPainter& painter, const TfrxReportPage& page) {
    const QSizeF paper = PageSize(page);
    QColor color = ToQColor(page.Color());
    // A page colour that ToQColor cannot represent falls back to white paper.
    painter.fillRect(QRectF(QPointF(), paper), color.isValid() ? color : QColor(Qt::white));
    const TfrxPictureView& back = page.BackPictureView();
    if (page.BackPictureVisible && back.Picture().Graphic()) {
        const auto& g = *back.Picture().Graphic();
        DrawImage(painter, QRectF(QPointF(), paper), DecodeGraphic(g.Kind, g.Bytes), true, false, false);
    }
    // The printable area runs from the left and top margins to the paper size minus the right and
    // bottom margins. The page frame is drawn around this area, not around the paper.
    const QRectF printable(Origin(page), QPointF(paper.width() - page.RightMargin * kPixelsPerMm,
                                                 paper.height() - page.BottomMargin * kPixelsPerMm));
    QPen margins(QColor(190, 190, 190), 0, Qt::DotLine);
    margins.setCosmetic(true);
    painter.setPen(margins);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(printable);
    DrawFrame(painter, printable, page.Frame());
}

void DrawBandStrip(QPainter& painter, const TfrxBand& band, const QRectF& rect, bool label) {
    painter.fillRect(rect, QColor(246, 248, 252));
    DrawFill(painter, rect, band.Fill());
    QPen edge(QColor(160, 180, 210), 0, Qt::DashLine);
    edge.setCosmetic(true);
    painter.setPen(edge);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (!label) return;
    DrawTextBox(painter, rect, Q(band.Name()) + ": " + Q(band.ClassName()), CaptionStyle(QColor(110, 130, 160), 9));
}

void DrawComponent(QPainter& painter, const TfrxComponent& c, const PageDrawOptions& options) {
    if (const auto* band = frxCast<TfrxBand>(&c))
        DrawBandStrip(painter, *band, ObjectRect(c), options.BandLabels);
    else if (const auto* view = frxCast<TfrxView>(&c))
        DrawView(painter, *view, RawRect(c));
    else if (const auto* control = frxCast<TfrxDialogControl>(&c))
        DrawDialogControl(painter, *control, ObjectRect(c));
    else
        DrawLabelledBox(painter, ObjectRect(c), Q(c.ClassName()) + "\n" + Q(c.Name()));
}

}  // namespace

QSizeF PageSize(const TfrxPage& page) {
    if (const auto* report = frxCast<TfrxReportPage>(&page))
        return {report->PaperWidth() * kPixelsPerMm, report->PaperHeight() * kPixelsPerMm};
    if (frxCast<TfrxDialogPage>(&page)) return {page.Width(), page.Height()};
    // Data pages: as far as their components reach.
    QRectF all(0, 0, 400, 300);
    // Each component's rectangle, widened by 20 pixels to the right and down, is united with a
    // 400x300 minimum, so data pages are never smaller than that.
    for (const TfrxComponent* c : page.AllObjects()) all |= ObjectRect(*c).adjusted(0, 0, 20, 20);
    return all.size();
}

QRectF ObjectRect(const TfrxComponent& component) { return RawRect(component).normalized(); }

void DrawPage(QPainter& painter, const TfrxPage& page, const PageDrawOptions& options) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (const auto* report = frxCast<TfrxReportPage>(&page))
        DrawPaper(painter, *report);
    else if (const auto* dialog = frxCast<TfrxDialogPage>(&page))
        DrawDialogFrame(painter, *dialog);
    else
        painter.fillRect(QRectF(QPointF(), PageSize(page)), Qt::white);

    const std::vector<TfrxComponent*> all = page.AllObjects();
    // Bands first, so that objects lying across band edges stay visible.
    for (const TfrxComponent* c : all)
        if (frxCast<TfrxBand>(c)) DrawComponent(painter, *c, options);
    // Bands are drawn whatever their Visible flag. Hidden objects come after the visible ones, so
    // their faded drawing lies over them.
    for (const TfrxComponent* c : all)
        if (!frxCast<TfrxBand>(c) && c->Visible()) DrawComponent(painter, *c, options);
    for (const TfrxComponent* c : all)
        if (!frxCast<TfrxBand>(c) && !c->Visible()) {
            // Hidden objects still show where they are, faintly.
            painter.save();
            painter.setOpacity(0.35);
            DrawComponent(painter, *c, options);
            painter.restore();
        }
    // Marks are enlarged by one pixel on each side and drawn before the selection, so the
    // selection ends up on top.
    for (const auto& [c, color] : options.Marks) DrawOutline(painter, ObjectRect(*c).adjusted(-1, -1, 1, 1), color, false);
    // The selection is outlined only when it belongs to this page.
    if (options.Selected && options.Selected->Page() == &page)
        DrawOutline(painter, ObjectRect(*options.Selected), kSelectionColor, true);
    painter.restore();
}

TfrxComponent* ObjectAt(const TfrxPage& page, QPointF point) {
    const std::vector<TfrxComponent*> all = page.AllObjects();
    TfrxComponent* band = nullptr;
    // The search walks AllObjects from the end. The first object that is not a band wins at once.
    // The first band hit is remembered and returned only when no object is hit.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        // A line has no area: take a few pixels around it.
        if (!ObjectRect(**it).adjusted(-2, -2, 2, 2).contains(point)) continue;
        if (!frxCast<TfrxBand>(*it)) return *it;
        if (!band) band = *it;
    }
    return band;
}

}  // namespace frx::render
