/*
 * Turns a picture's stored bytes into a QImage and draws it into a box the way a picture object
 * places its image, clipped to that box.
 */
#include "ui/render/GraphicImage.h"

namespace frx::render {

QImage DecodeGraphic(TGraphicKind kind, std::string_view bytes) {
    const char* format = nullptr;
    switch (kind) {
        case TGraphicKind::Bitmap: format = "BMP"; break;
        case TGraphicKind::Icon: format = "ICO"; break;
        case TGraphicKind::JPEGImage: format = "JPEG"; break;
        case TGraphicKind::Metafile: return {};
    }
    // The format hint comes from the graphic's kind. Bytes Qt cannot read in that format give a
    // null image.
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), format);
}

}  // namespace frx::render

#include <QPainter>

namespace frx::render {

void DrawImage(QPainter& painter, const QRectF& box, const QImage& image, bool stretched, bool keepAspect,
               bool center) {
    if (image.isNull()) return;
    QSizeF size = image.size();
    // Stretching with the aspect kept fits a 200x100 image into a 100x100 box as 100x50, centred.
    if (stretched) size = keepAspect ? size.scaled(box.size(), Qt::KeepAspectRatio) : box.size();
    QRectF target(box.topLeft(), size);
    if (center || (stretched && keepAspect)) target.moveCenter(box.center());
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

}  // namespace frx::render
