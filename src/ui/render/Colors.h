#pragma once
// Model colours (signed TColor values) as Qt colours.
#include <QColor>
#include <cstdint>

namespace frx::render {

// 0x1FFFFFFF, "no colour".
bool IsNoColor(std::int32_t color);
// Plain colours are 0x00BBGGRR; system colours (0xFF0000nn) take the usual
// light desktop scheme. "No colour" gives an invalid QColor.
QColor ToQColor(std::int32_t color);

}  // namespace frx::render
