#pragma once
// The block of fields with which every FR2 object record begins, and the steps
// that hand it to the FR3 object a reader creates.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fr3model/StringList.h"

namespace frx {

class TfrxComponent;
class TfrxReaderState;
class TfrxCustomMemoView;
class TfrxView;

struct TFR2ViewRecord {
    std::string Name;
    bool Named = false;  // false for records older than version 23
    int HVersion = 0;
    int LVersion = 0;
    std::int32_t x = 0, y = 0, dx = 0, dy = 0;
    std::uint16_t Flags = 0;
    std::uint16_t FrameTyp = 0;  // frame-line bits; the band type for bands
    double FrameWidth = 0;
    std::int32_t FrameColor = 0;
    std::uint16_t FrameStyle = 0;
    std::int32_t FillColor = 0;
    std::uint32_t Format = 0;
    std::string FormatStr;
    // Text lines as stored: 8-bit text, decoded later with the font's code page.
    std::vector<std::string> MemoBytes;
    TStringList Script;
    bool Visible = true;
    std::string Tag;
    int BandAlign = 0;

    // Object-format version as the readers test it.
    int ObjectVersion() const { return HVersion * 10 + LVersion; }
};

// Resets the state's view record and reads the block from the stream.
void ReadViewRecord(TfrxReaderState& state);
// The record's first text line, decoded with the ANSI code page; none when the
// record has no text lines. Add-in objects keep their expression or data field there.
std::optional<std::string> FirstMemoLine(const TfrxReaderState& state);
// Every character that may not appear in an identifier becomes "_".
std::string MakeValidName(std::string_view name);
// Names a component attached to the report with the valid form of its FR2
// name; a name already in use gives a generated one, logged.
void ApplyFR2Name(TfrxReaderState& state, TfrxComponent& component, const std::string& fr2Name);
// Name, position, size and visibility of a new component.
void ApplyNameAndBounds(TfrxReaderState& state, TfrxComponent& component);
// Frame, fill colour, alignment in the band, tag and OnBeforePrint handler of a new view.
void ApplyViewAppearance(TfrxReaderState& state, TfrxView& view);
// The memo's display format from the packed FR2 format.
void ApplyDisplayFormat(TfrxReaderState& state, TfrxCustomMemoView& memo);

}  // namespace frx
