/*
 * Helpers shared by the UI tests. They build a report that owns one named page, supply one data
 * row per script with its code page, and measure rendered images, either as the bounding box of
 * dark pixels or as a per-channel colour comparison.
 */
#include "ui/UiTestSupport.h"

#include <QTest>
#include <cstdlib>

#include "fr3model/Page.h"
#include "fr3model/Report.h"

namespace frx::test {

// The page is created and owned by the report. Page is a non-owning pointer that stays valid only
// while Report lives.
PageScene::PageScene() : Report(std::make_unique<TfrxReport>()) {
    Page = &Report->Add<TfrxReportPage>();
    Page->SetName("Page1");
}

// Defined here, where TfrxReport is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
PageScene::~PageScene() = default;

// It adds Qt Test columns and rows, so it may only be called from a test's _data function.
void AddThreeScriptsRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("codePage");
    QTest::newRow("Chinese") << QStringLiteral("bravesoftdz-r3pos/frfSalesOrder_针孔（210※140）标准样式.frf") << 936;
    QTest::newRow("Polish") << QStringLiteral("michalgw-amibook/ift2_w12.frf") << 1250;
    QTest::newRow("Russian") << QStringLiteral("CIT072020-Selsovet/Восстановленная запись акта о рождении2_2008.frf") << 1251;
}

// Every pixel of the area, clipped to the image, with grey below 160 is joined into the result.
// With ink at (3, 4) and (7, 9) the result is QRect(3, 4, 5, 6). With no ink it stays a null
// rectangle, which isEmpty reports.
QRect InkBounds(const QImage& image, const QRect& within) {
    QRect ink;
    const QRect area = within.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Each of red, green and blue may differ by at most the tolerance, and alpha is ignored. With 40,
// (220, 30, 30) is near red (255, 0, 0), because the differences are 35, 30 and 30.
bool IsNear(QColor a, QColor e, int tolerance) {
    return std::abs(a.red() - e.red()) <= tolerance && std::abs(a.green() - e.green()) <= tolerance &&
           std::abs(a.blue() - e.blue()) <= tolerance;
}

}  // namespace frx::test
