/*
 * Converts between the user-defined two-byte codes of pages 936, 949 and 950 and their Private Use
 * characters, both directions driven by the same data. Each area numbers its lead-byte rows
 * consecutively from its start, with a row's trail ranges laid end to end; page 936 also numbers
 * its unassigned runs after its areas. PrivateUseCharacter computes a code's position, and
 * PrivateUseBytes divides a character's offset back into row and column.
 */
#include "platform/posix/PrivateUseCodes.h"


namespace frx {

namespace {

struct ByteRange {
    unsigned first;
    unsigned last;
    unsigned Size() const { return last - first + 1; }  // 0 for kNone
};

// Rows of user-defined codes, numbered row by row from `start`.
struct UserDefinedArea {
    int codePage;
    ByteRange leads;
    ByteRange trails[2];  // the second is kNone when the rows have one range of trail bytes
    char32_t start;

    unsigned RowSize() const { return trails[0].Size() + trails[1].Size(); }
};

// Its last lies below its first, so no byte falls inside it and Size gives 1 - 1 = 0 in unsigned
// arithmetic.
constexpr ByteRange kNone{1, 0};
constexpr UserDefinedArea kAreas[] = {
    {936, {0xAA, 0xAF}, {{0xA1, 0xFE}, kNone}, 0xE000},
    {936, {0xF8, 0xFE}, {{0xA1, 0xFE}, kNone}, 0xE234},
    {936, {0xA1, 0xA7}, {{0x40, 0x7E}, {0x80, 0xA0}}, 0xE4C6},
    {949, {0xC9, 0xC9}, {{0xA1, 0xFE}, kNone}, 0xE000},
    {949, {0xFE, 0xFE}, {{0xA1, 0xFE}, kNone}, 0xE05E},
    {950, {0xFA, 0xFE}, {{0x40, 0x7E}, {0xA1, 0xFE}}, 0xE000},
    {950, {0x8E, 0xA0}, {{0x40, 0x7E}, {0xA1, 0xFE}}, 0xE311},
    {950, {0x81, 0x8D}, {{0x40, 0x7E}, {0xA1, 0xFE}}, 0xEEB8},
};

// Codes GBK leaves unassigned, which code page 936 numbers from U+E766 on, in this order.
constexpr char32_t kUnassigned936Start = 0xE766;
constexpr ByteRange kUnassigned936[] = {
    {0xA2AB, 0xA2B0}, {0xA2E3, 0xA2E4}, {0xA2EF, 0xA2F0}, {0xA2FD, 0xA2FE}, {0xA4F4, 0xA4FE}, {0xA5F7, 0xA5FE},
    {0xA6B9, 0xA6C0}, {0xA6D9, 0xA6DF}, {0xA6EC, 0xA6ED}, {0xA6F3, 0xA6F3}, {0xA6F6, 0xA6FE}, {0xA7C2, 0xA7D0},
    {0xA7F2, 0xA7FE}, {0xA896, 0xA8A0}, {0xA8BC, 0xA8BC}, {0xA8BF, 0xA8BF}, {0xA8C1, 0xA8C4}, {0xA8EA, 0xA8FE},
    {0xA958, 0xA958}, {0xA95B, 0xA95B}, {0xA95D, 0xA95F}, {0xA989, 0xA995}, {0xA997, 0xA9A3}, {0xA9F0, 0xA9FE},
    {0xD7FA, 0xD7FE}, {0xFE50, 0xFE7E}, {0xFE80, 0xFEA0},
};

}  // namespace

char32_t PrivateUseCharacter(int codePage, unsigned char lead, unsigned char trail) {
    for (const UserDefinedArea& area : kAreas) {
        if (area.codePage != codePage || lead < area.leads.first || lead > area.leads.last) continue;
        unsigned column = 0;
        for (const ByteRange& trails : area.trails) {
            if (trail >= trails.first && trail <= trails.last)
                return area.start + (lead - area.leads.first) * area.RowSize() + column + (trail - trails.first);
            column += trails.Size();
        }
    }
    // Only page 936 numbers unassigned codes after its areas.
    if (codePage != 936) return 0;
    const unsigned code = lead << 8 | trail;
    char32_t next = kUnassigned936Start;
    for (const ByteRange& run : kUnassigned936) {
        if (code >= run.first && code <= run.last) return next + (code - run.first);
        next += run.Size();
    }
    return 0;
}

unsigned PrivateUseBytes(int codePage, char32_t c) {
    for (const UserDefinedArea& area : kAreas) {
        if (area.codePage != codePage || c < area.start) continue;
        const unsigned offset = c - area.start;
        // Inverse of the example above: offset 63 with row size 157 gives row 0 and column 63,
        // which overruns the first range's 63 columns and lands at the start of the second, giving
        // 0xFAA1.
        const unsigned row = offset / area.RowSize();
        // A row beyond the last lead means the character belongs to a later area, so the next area
        // is tried.
        if (row >= area.leads.Size()) continue;
        unsigned column = offset % area.RowSize();
        const unsigned lead = area.leads.first + row;
        for (const ByteRange& trails : area.trails) {
            if (column < trails.Size()) return lead << 8 | (trails.first + column);
            column -= trails.Size();
        }
    }
    if (codePage != 936 || c < kUnassigned936Start) return 0;
    char32_t next = kUnassigned936Start;
    for (const ByteRange& run : kUnassigned936) {
        // Runs are walked by cumulative count; a character past the last run yields 0.
        if (c < next + run.Size()) return run.first + (c - next);
        next += run.Size();
    }
    return 0;
}

}  // namespace frx
