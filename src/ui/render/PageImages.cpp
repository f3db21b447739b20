/*
 * Writes PNG images of a template's pages into a folder. FR3 files give one image per page. For
 * FR2 files each page gives its FR2 drawing and, when a converted FR3 page is found for it, that
 * page and the two side by side. Every file written is listed in the result, and a failed save
 * throws.
 */
#include "ui/render/PageImages.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <cmath>
#include <stdexcept>

#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "ui/render/ConversionDiff.h"
#include "ui/render/Fr2PageDrawing.h"
#include "ui/render/Fr2Template.h"
#include "ui/render/PageDrawing.h"
#include "ui/render/ReportFile.h"

namespace frx::render {

namespace {

// Pages of damaged templates may claim any size.
constexpr int kMaxSide = 20000;

// A page of `pageSize` page pixels drawn at `scale`.
template <class Draw>
QImage Drawn(QSizeF pageSize, double scale, Draw draw) {
    // Each side is rounded up and clamped to 1..20000 pixels. A width of 793.7 at scale 0.5 gives
    // 397.
    const int w = std::clamp(static_cast<int>(std::ceil(pageSize.width() * scale)), 1, kMaxSide);
    const int h = std::clamp(static_cast<int>(std::ceil(pageSize.height() * scale)), 1, kMaxSide);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    draw(painter);
    painter.end();
    return image;
}

void Save(const QImage& image, const QString& path, QStringList& written) {
    // Light compression: the default level spends most of the time in zlib.
    constexpr int kPngQuality = 80;
    if (!image.save(path, "PNG", kPngQuality)) throw std::runtime_error("cannot write " + path.toStdString());
    written << path;
}

}  // namespace

QImage RenderPage(const TfrxPage& page, double scale) {
    return Drawn(PageSize(page), scale, [&](QPainter& p) { DrawPage(p, page); });
}

QImage RenderFr2Page(const Fr2Page& page, double scale) {
    return Drawn(Fr2PageSize(page), scale, [&](QPainter& p) { DrawFr2Page(p, page); });
}

QImage SideBySide(const QImage& left, const QImage& right) {
    constexpr int kGap = 16;
    // The image is as wide as both plus the 16-pixel gap and as tall as the taller one. Grey shows
    // in the gap and below the shorter image.
    QImage both(left.width() + kGap + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    both.fill(QColor(128, 128, 128));
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + kGap, 0, right);
    return both;
}

QStringList RenderTemplate(const RenderRequest& request) {
    if (!QDir().mkpath(request.OutputDir)) throw std::runtime_error("cannot create " + request.OutputDir.toStdString());
    const QString base = QDir(request.OutputDir).filePath(QFileInfo(request.Input).completeBaseName());
    QStringList written;
    // Numbers count from 1, so the first FR2 page of "report.fr" becomes "report-fr2-1.png".
    auto name = [&](const char* kind, std::size_t index) { return base + "-" + kind + "-" + QString::number(index + 1) + ".png"; };
    if (!IsFr2Path(request.Input)) {
        const std::unique_ptr<TfrxReport> report = LoadReportFile(request.Input, request.CodePage);
        for (std::size_t i = 0; i < report->PagesCount(); ++i)
            Save(RenderPage(*report->Pages(i), request.Scale), name("fr3", i), written);
        return written;
    }
    const Fr2Template t = ReadFr2Template(ReadTemplateBytes(request.Input), request.CodePage);
    const std::vector<Fr2Page> pages = t.Pages();
    // A template with no pages fails with the conversion's error if it has one. A damaged template
    // that still has pages renders them without throwing.
    if (pages.empty()) throw std::runtime_error(t.Error.empty() ? "no pages" : t.Error);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const QImage fr2 = RenderFr2Page(pages[i], request.Scale);
        Save(fr2, name("fr2", i), written);
        if (const TfrxPage* converted = ConvertedPage(t, pages[i])) {
            const QImage fr3 = RenderPage(*converted, request.Scale);
            Save(fr3, name("fr3", i), written);
            Save(SideBySide(fr2, fr3), name("both", i), written);
        }
    }
    return written;
}

}  // namespace frx::render
