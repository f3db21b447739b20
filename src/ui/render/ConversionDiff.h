#pragma once
// What the conversion did to each object of an FR2 page: moved, resized,
// renamed, dropped (created, then removed again), skipped or unreadable.
#include <QRectF>
#include <string>
#include <vector>

#include "ui/render/Fr2Template.h"

namespace frx {
class TfrxComponent;
class TfrxPage;
}  // namespace frx

namespace frx::render {

enum ConversionChangeKind { ckMoved = 1, ckResized = 2, ckRenamed = 4, ckDropped = 8, ckSkipped = 16, ckUnreadable = 32 };

struct ConversionChange {
    const RecordLogEntry* Record = nullptr;
    const TfrxComponent* Component = nullptr;  // none when dropped, skipped or unreadable
    int Kinds = 0;                             // ConversionChangeKind bits
    QRectF Fr2Rect, Fr3Rect;                   // page pixels, where each drawing puts the object
    std::string Fr2Name, Fr3Name;
};

// The FR3 page the conversion made of an FR2 page, or none.
const TfrxPage* ConvertedPage(const Fr2Template& t, const Fr2Page& page);
// The FR3 component a record created first, or none.
const TfrxComponent* CreatedComponent(const Fr2Template& t, const RecordLogEntry& record);
// Only records with at least one change, in stream order.
std::vector<ConversionChange> CompareConversion(const Fr2Template& t, const Fr2Page& page);

}  // namespace frx::render
