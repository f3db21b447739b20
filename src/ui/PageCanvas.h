#pragma once
// A page drawn at a zoom inside a scroll area; mouse events arrive in page
// pixels. What is drawn and what a drag does belong to the window.
#include <QScrollArea>
#include <functional>

namespace frx::ui {

class PageCanvas : public QWidget {
    Q_OBJECT
public:
    using Draw = std::function<void(QPainter&)>;
    PageCanvas(std::function<QSizeF()> pageSize, Draw draw, QWidget* parent = nullptr);

    double Zoom() const { return FZoom; }
    void SetZoom(double zoom);
    // Page pixels under a widget position, and back.
    QPointF ToPage(QPointF widgetPos) const;
    QPointF ToWidget(QPointF pagePos) const;
    QSize sizeHint() const override;

signals:
    void Pressed(QPointF pagePos, Qt::KeyboardModifiers modifiers);
    void Dragged(QPointF pagePos);
    void Released(QPointF pagePos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::function<QSizeF()> FPageSize;
    Draw FDraw;
    double FZoom = 1;
    bool FDragging = false;
};

// A canvas in its own scroll area.
QScrollArea* Scrolled(PageCanvas* canvas);
// The zoom at which a page of `pageWidth` fills `viewportWidth`.
double FitWidthZoom(double pageWidth, int viewportWidth);

inline constexpr double kMinZoom = 0.1, kMaxZoom = 8, kZoomStep = 1.25;

}  // namespace frx::ui
