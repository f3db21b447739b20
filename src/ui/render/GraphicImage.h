#pragma once
// A picture's graphic as an image to draw; metafiles are not decoded.
#include <QImage>
#include <string_view>

#include "platform/Graphic.h"

namespace frx::render {

// A null image for metafiles and for bytes Qt cannot decode.
QImage DecodeGraphic(TGraphicKind kind, std::string_view bytes);

}  // namespace frx::render

class QPainter;
class QRectF;

namespace frx::render {

// As a picture object places its image: stretched over the box (keeping the
// aspect ratio if asked), or at its own size at the top left or centred.
void DrawImage(QPainter& painter, const QRectF& box, const QImage& image, bool stretched, bool keepAspect,
               bool center);

}  // namespace frx::render
