#include "ui/UiTestSupport.h"

#include <cstdlib>

#include "fr3model/Page.h"
#include "fr3model/Report.h"

namespace frx::test {

PageScene::PageScene() : Report(std::make_unique<TfrxReport>()) {
    auto page = std::make_unique<TfrxReportPage>(nullptr);
    Page = Adopt(std::move(page), Report.get());
    Page->SetName("Page1");
}

PageScene::~PageScene() = default;

QRect InkBounds(const QImage& image, const QRect& within) {
    QRect ink;
    const QRect area = within.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
    return ink;
}

bool IsNear(QColor a, QColor e, int tolerance) {
    return std::abs(a.red() - e.red()) <= tolerance && std::abs(a.green() - e.green()) <= tolerance &&
           std::abs(a.blue() - e.blue()) <= tolerance;
}

}  // namespace frx::test
