#pragma once
// One page of an FR3 report model drawn as it prints at design time, in page
// pixels (96 per inch): scale the painter for other sizes.
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <unordered_map>

class QPainter;

namespace frx {
class TfrxComponent;
class TfrxPage;
}  // namespace frx

namespace frx::render {

struct PageDrawOptions {
    const TfrxComponent* Selected = nullptr;  // outlined with handles
    // Objects outlined in a colour of their own (what a conversion changed).
    std::unordered_map<const TfrxComponent*, QColor> Marks;
    bool BandLabels = true;
};

// Paper for report pages, the window for dialog pages.
QSizeF PageSize(const TfrxPage& page);
// Where a component of the page is drawn, in page pixels (normalised).
QRectF ObjectRect(const TfrxComponent& component);
void DrawPage(QPainter& painter, const TfrxPage& page, const PageDrawOptions& options = {});
// The top-most object (not band) under `point`, else the band, else none.
TfrxComponent* ObjectAt(const TfrxPage& page, QPointF point);

}  // namespace frx::render
