/*
 * Skips the field definitions block of FR2 table and query records. Nothing read is kept, but
 * every byte must be consumed so that the record's next field starts at the right place.
 */
#include "converter/FieldDefinitions.h"

#include "converter/Fr2Versions.h"
#include "converter/ReaderState.h"

namespace frx {

namespace {

constexpr int kKindWithDetails = 1;       // older entries of this kind carry the details
constexpr int kDetailStrings = 4;

void SkipCountedStrings(Fr2Stream& s, int count) {
    for (int i = 0; i < count; ++i) s.ReadCountedBytes();
}

}  // namespace

void SkipFieldDefinitions(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    const int count = s.ReadWord();
    // From FlaggedFieldEntries on, each entry states whether it has details; before that, only
    // entries of kind 1 carry them.
    const bool flagged = state.View.ObjectVersion() >= Fr2ObjectVersion::FlaggedFieldEntries;
    for (int i = 0; i < count; ++i) {
        if (flagged) {
            s.ReadByte();
            s.ReadCountedBytes();
            const bool hasDetails = s.ReadBool();
            s.ReadWord();
            // A flagged entry is a byte, counted bytes, the flag and a word, followed by four
            // counted strings only when the flag is set.
            if (hasDetails) SkipCountedStrings(s, kDetailStrings);
        } else {
            const int kind = s.ReadByte();
            s.ReadCountedBytes();
            // Other kinds end after the counted bytes; kind 1 adds a byte, a word and four counted
            // strings.
            if (kind != kKindWithDetails) continue;
            s.ReadByte();
            s.ReadWord();
            SkipCountedStrings(s, kDetailStrings);
        }
    }
}

}  // namespace frx
