#pragma once
// A box standing for an object whose content this drawing does not produce
// (bar codes, charts, rich text, OLE objects, cross-tabs, sub-reports,
// metafiles, FR2 add-ins): an outline with what it is written inside.
#include <QRectF>
#include <QString>

class QPainter;

namespace frx::render {

void DrawLabelledBox(QPainter& painter, const QRectF& rect, const QString& label);

}  // namespace frx::render
