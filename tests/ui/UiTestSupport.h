#pragma once
// Small scenes and measurements for the drawing and window tests.
#include <QImage>
#include <QRect>
#include <memory>

namespace frx {
class TfrxReport;
class TfrxReportPage;
}  // namespace frx

namespace frx::test {

// A report with one A4 page without margins, so page pixels are model pixels.
struct PageScene {
    PageScene();
    ~PageScene();
    std::unique_ptr<TfrxReport> Report;
    TfrxReportPage* Page = nullptr;
};

// Qt Test data: columns "name" (a corpus template) and "codePage", with one
// Chinese, one Polish and one Russian template.
void AddThreeScriptsRows();

// The bounding box of the pixels that are not (nearly) white.
QRect InkBounds(const QImage& image, const QRect& within);
bool IsNear(QColor actual, QColor expected, int tolerance = 40);

}  // namespace frx::test
