#pragma once
// An FR2 page drawn straight from its records, without the conversion: bands
// as strips, text objects with their text and font, lines, pictures, and
// labelled boxes for sub-reports and add-in objects. Page pixels, 96 per inch.
#include <QColor>
#include <QRectF>
#include <cstdint>
#include <unordered_map>

#include "ui/render/Fr2Template.h"

class QPainter;

namespace frx::render {

struct Fr2DrawOptions {
    std::uint64_t SelectedOffset = UINT64_MAX;             // the record outlined with handles
    std::unordered_map<std::uint64_t, QColor> Marks;        // by record offset
    bool BandLabels = true;
};

QSizeF Fr2PageSize(const Fr2Page& page);
// Where a record of the page is drawn (normalised).
QRectF Fr2RecordRect(const Fr2Page& page, const RecordLogEntry& record);
void DrawFr2Page(QPainter& painter, const Fr2Page& page, const Fr2DrawOptions& options = {});

}  // namespace frx::render
