/*
 * Paints a page through the window's callback at a clamped zoom. The canvas sizes itself to the
 * zoomed page plus a border, so its scroll area can scroll, and it reports left-button drags in
 * page coordinates.
 */
#include "ui/PageCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace frx::ui {

namespace {

constexpr int kBorder = 12;  // grey space around the page

}  // namespace

PageCanvas::PageCanvas(std::function<QSizeF()> pageSize, Draw draw, QWidget* parent)
    : QWidget(parent), FPageSize(std::move(pageSize)), FDraw(std::move(draw)) {
    // The scroll area takes the canvas's own size as its scroll range, so every zoom change must
    // resize it.
    resize(sizeHint());
}

void PageCanvas::SetZoom(double zoom) {
    FZoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    resize(sizeHint());
    update();
}

QSize PageCanvas::sizeHint() const {
    const QSizeF page = FPageSize() * FZoom;
    // The page size is multiplied by the zoom, rounded up, and given the border on both sides. For
    // example, a 794×1123 page at zoom 1.25 gives 1017×1428.
    return {static_cast<int>(std::ceil(page.width())) + 2 * kBorder, static_cast<int>(std::ceil(page.height())) + 2 * kBorder};
}

QPointF PageCanvas::ToPage(QPointF p) const { return (p - QPointF(kBorder, kBorder)) / FZoom; }
QPointF PageCanvas::ToWidget(QPointF p) const { return p * FZoom + QPointF(kBorder, kBorder); }

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(160, 160, 160));
    // Translating before scaling keeps the border unscaled, so FDraw paints in the same page
    // pixels that ToPage returns.
    painter.translate(kBorder, kBorder);
    painter.scale(FZoom, FZoom);
    FDraw(painter);
}

void PageCanvas::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Only a left press starts a drag, so moves without one, and releases of other buttons, emit
    // nothing.
    FDragging = true;
    emit Pressed(ToPage(e->position()), e->modifiers());
}

void PageCanvas::mouseMoveEvent(QMouseEvent* e) {
    if (FDragging) emit Dragged(ToPage(e->position()));
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (!FDragging || e->button() != Qt::LeftButton) return;
    FDragging = false;
    emit Released(ToPage(e->position()));
}

QScrollArea* Scrolled(PageCanvas* canvas) {
    auto* area = new QScrollArea;
    area->setWidget(canvas);
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area->setBackgroundRole(QPalette::Dark);
    return area;
}

double FitWidthZoom(double pageWidth, int viewportWidth) {
    // A non-positive width would divide by zero, so zoom 1 is used. Otherwise, for example, a
    // viewport of 1000 and a page of 794 give 972 / 794 ≈ 1.22.
    if (pageWidth <= 0) return 1;
    return std::clamp((viewportWidth - 2 * kBorder - 4) / pageWidth, kMinZoom, kMaxZoom);
}

}  // namespace frx::ui
