#include <string>
#include <string_view>

#include "converter/Fr2Error.h"
#include "converter/NewView.h"
#include "converter/ReaderState.h"
#include "converter/RecordReaders.h"
#include "fr3model/RichView.h"

namespace frx {

namespace {

constexpr std::string_view kRtfStart = "{\\rtf";

// The RTF group the rich-text editor saved; what follows its closing brace
// (the editor's line end and terminator) is no part of it.
std::string_view RtfGroup(std::string_view data, std::uint64_t at) {
    const std::size_t close = data.rfind('}');
    if (!data.starts_with(kRtfStart) || close == std::string_view::npos)
        throw Fr2Error("rich text at offset " + std::to_string(at) + " is no complete RTF");
    return data.substr(0, close + 1);
}

// Reads the rich text, if any, and leaves the stream at its stored end position,
// also when the text cannot be used. An end before the text would read the
// same bytes again, so the stream then stays where the text begins.
void LoadRichText(Fr2Stream& s, TfrxRichView& rich) {
    const bool present = s.ReadBool();
    const std::int32_t end = s.ReadInt();
    const std::uint64_t start = s.Position();
    if (end < 0 || static_cast<std::uint64_t>(end) < start)
        throw Fr2Error("rich text at offset " + std::to_string(start) + " ends before it begins, at " +
                       std::to_string(end));
    const auto endPosition = static_cast<std::uint64_t>(end);
    if (endPosition > s.Size()) {
        s.Seek(endPosition);
        throw Fr2Error("rich text at offset " + std::to_string(start) + " ends at " + std::to_string(end) +
                       ", past the end of the stream");
    }
    const std::string_view data = s.ReadBytes(endPosition - start);
    if (present) rich.RichText = std::string(RtfGroup(data, start));
}

}  // namespace

void ReadRichView(TfrxReaderState& state) {
    auto& rich = ReadNewView<TfrxRichView>(state);

    if (state.View.Flags & 1) rich.StretchMode = TfrxStretchMode::smMaxHeight;
    LoadRichText(state.Stream, rich);
    if (auto line = FirstMemoLine(state)) rich.DataField = std::move(*line);
}

}  // namespace frx
