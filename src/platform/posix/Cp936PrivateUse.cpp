/*
 * Maps page 936's two-byte codes outside GBK's assigned set to Private Use characters and back.
 * Cp936PrivateUse computes the character arithmetically for the three user-defined areas, then by
 * walking the unassigned runs in order; Cp936PrivateUseBytes inverts it through a table built once
 * by applying the forward mapping to every lead and trail pair.
 */
#include "platform/posix/Cp936PrivateUse.h"

#include <array>
#include <cstdint>

namespace frx {

namespace {

struct CodeRun {
    std::uint16_t first;
    std::uint16_t last;
};

// Codes GBK leaves unassigned; they take U+E766 onwards, in this order.
constexpr char32_t kUnassignedStart = 0xE766;
constexpr CodeRun kUnassigned[] = {
    {0xA2AB, 0xA2B0}, {0xA2E3, 0xA2E4}, {0xA2EF, 0xA2F0}, {0xA2FD, 0xA2FE}, {0xA4F4, 0xA4FE}, {0xA5F7, 0xA5FE},
    {0xA6B9, 0xA6C0}, {0xA6D9, 0xA6DF}, {0xA6EC, 0xA6ED}, {0xA6F3, 0xA6F3}, {0xA6F6, 0xA6FE}, {0xA7C2, 0xA7D0},
    {0xA7F2, 0xA7FE}, {0xA896, 0xA8A0}, {0xA8BC, 0xA8BC}, {0xA8BF, 0xA8BF}, {0xA8C1, 0xA8C4}, {0xA8EA, 0xA8FE},
    {0xA958, 0xA958}, {0xA95B, 0xA95B}, {0xA95D, 0xA95F}, {0xA989, 0xA995}, {0xA997, 0xA9A3}, {0xA9F0, 0xA9FE},
    {0xD7FA, 0xD7FE}, {0xFE50, 0xFE7E}, {0xFE80, 0xFEA0},
};
constexpr char32_t kLastPrivateUse = 0xE864;

}  // namespace

char32_t Cp936PrivateUse(unsigned char lead, unsigned char trail) {
    // The three user-defined areas, row by row.
    if (lead >= 0xAA && lead <= 0xAF && trail >= 0xA1 && trail <= 0xFE) return 0xE000 + (lead - 0xAA) * 94 + trail - 0xA1;
    if (lead >= 0xF8 && lead <= 0xFE && trail >= 0xA1 && trail <= 0xFE) return 0xE234 + (lead - 0xF8) * 94 + trail - 0xA1;
    // Rows here are 96 wide because trail 0x7F is skipped: lead A1, trail 80 gives 0xE4C6 + 0x40 -
    // 1 = U+E505.
    if (lead >= 0xA1 && lead <= 0xA7 && trail >= 0x40 && trail <= 0xA0 && trail != 0x7F)
        return 0xE4C6 + (lead - 0xA1) * 96 + trail - 0x40 - (trail > 0x7F ? 1 : 0);
    const unsigned code = lead << 8 | trail;
    char32_t next = kUnassignedStart;
    for (const CodeRun& run : kUnassigned) {
        // next counts the characters taken by earlier runs: the first run A2AB–A2B0 holds 6, so
        // A2E3 maps to U+E76C.
        if (code >= run.first && code <= run.last) return next + (code - run.first);
        next += run.last - run.first + 1u;
    }
    return 0;
}

// The table is indexed by c - 0xE000 and filled on first call; a slot no code maps to stays 0,
// meaning no bytes.
unsigned Cp936PrivateUseBytes(char32_t c) {
    static const auto codes = [] {
        std::array<std::uint16_t, kLastPrivateUse - 0xE000 + 1> table{};
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead)
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail)
                if (const char32_t pua = Cp936PrivateUse(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)))
                    table[pua - 0xE000] = static_cast<std::uint16_t>(lead << 8 | trail);
        return table;
    }();
    return c >= 0xE000 && c <= kLastPrivateUse ? codes[c - 0xE000] : 0;
}

}  // namespace frx
