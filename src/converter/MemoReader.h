#pragma once
// The body of FR2 text objects (record type 0).
#include <cstdint>
#include <optional>
#include <string>

namespace frx {

class TfrxReaderState;

// The fields of a text object that follow the common view record, as stored.
// Rounded rectangles store them too.
struct TFR2MemoBody {
    std::string FontName;
    std::int32_t FontSize = 0;  // points
    std::uint16_t FontStyle = 0;
    std::int32_t FontColor = 0;
    std::int32_t Alignment = 0;
    std::uint16_t Charset = 0;
    std::uint16_t HighlightStyle = 0;
    std::int32_t HighlightColor = 0;  // font colour
    std::int32_t HighlightFill = 0;
    std::string HighlightStr;
    // Stored from version 24.
    std::optional<std::int32_t> LineSpacing;
    std::optional<std::int32_t> CharSpacing;
};

// Reads the memo fields at the stream's position, in the state's version layout.
TFR2MemoBody ReadMemoBody(TfrxReaderState& state);

}  // namespace frx
