#include <string>

#include "converter/Fr2Error.h"
#include "converter/NewView.h"
#include "converter/ReaderState.h"
#include "converter/RecordReaders.h"
#include "fr3model/OLEView.h"

namespace frx {

namespace {

// The container's save format: signature, draw aspect, storage size, storage.
void LoadOleObject(Fr2Stream& s, TOleContainer& container) {
    const std::uint64_t at = s.Position();
    const std::uint32_t signature = static_cast<std::uint32_t>(s.ReadInt());
    if (signature != TOleContainer::kSignature)
        throw Fr2Error("OLE object at offset " + std::to_string(at) + " lacks the container signature");
    const std::uint32_t aspect = static_cast<std::uint32_t>(s.ReadInt());
    const std::uint32_t size = static_cast<std::uint32_t>(s.ReadInt());
    if (const std::uint64_t left = s.Remaining(); size > left) {
        // The stream ends inside the object: nothing after it can be read as records.
        s.Seek(s.Size());
        throw Fr2Error("OLE object at offset " + std::to_string(at) + " claims " + std::to_string(size) +
                       " bytes, " + std::to_string(left) + " left");
    }
    container.SetObject(aspect, std::string(s.ReadBytes(size)));
}

}  // namespace

void ReadOLEView(TfrxReaderState& state) {
    auto& ole = ReadNewView<TfrxOLEView>(state);

    if (state.Stream.ReadBool()) LoadOleObject(state.Stream, ole.OleContainer());
    if (auto line = FirstMemoLine(state)) ole.DataField = std::move(*line);
}

}  // namespace frx
