/*
 * Turns a signed TColor into a QColor. The "no colour" sentinel gives an invalid colour. A high
 * byte of 0xFF selects a fixed palette entry by the low byte. Any other value is unpacked with red
 * in the lowest byte.
 */
#include "ui/render/Colors.h"

#include <array>

namespace frx::render {

namespace {

constexpr std::int32_t kNoColor = 0x1FFFFFFF;

// Index = system colour number, as a light desktop scheme shows them.
constexpr std::array<QRgb, 31> kSystemColors = {
    0xFFC8C8C8, 0xFF3A6EA5, 0xFF0054E3, 0xFF7A96DF, 0xFFF0F0F0, 0xFFFFFFFF, 0xFF646464, 0xFF000000,
    0xFF000000, 0xFFFFFFFF, 0xFFB4B4B4, 0xFFF4F7FC, 0xFFABABAB, 0xFF0078D7, 0xFFFFFFFF, 0xFFF0F0F0,
    0xFFA0A0A0, 0xFF6D6D6D, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFF696969, 0xFFE3E3E3, 0xFF000000,
    0xFFFFFFE1, 0xFF000000, 0xFF0066CC, 0xFFB9D1EA, 0xFFD7E4F2, 0xFF3399FF, 0xFFF0F0F0,
};

}  // namespace

bool IsNoColor(std::int32_t color) { return color == kNoColor; }

QColor ToQColor(std::int32_t color) {
    if (IsNoColor(color)) return {};
    const auto bits = static_cast<std::uint32_t>(color);
    if ((bits & 0xFF000000u) == 0xFF000000u) {
        const std::uint32_t index = bits & 0xFFu;
        // Only the low byte picks the palette entry. An index of 31 or more gives gray.
        return index < kSystemColors.size() ? QColor::fromRgb(kSystemColors[index]) : QColor(Qt::gray);
    }
    // 0x000080FF gives red 0xFF, green 0x80 and blue 0. A high byte other than 0xFF is ignored.
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>(bits >> 8 & 0xFF), static_cast<int>(bits >> 16 & 0xFF));
}

}  // namespace frx::render
