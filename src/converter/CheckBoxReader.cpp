/*
 * Reads an FR2 check-box record into an FR3 check box. The common view data comes first. Streams
 * from the record-positions version on then carry a style byte and a colour. The expression is
 * taken last, from the first text line.
 */
#include <string>

#include "converter/Fr2Versions.h"
#include "converter/NewView.h"
#include "converter/ReaderState.h"
#include "converter/RecordReaders.h"
#include "fr3model/CheckBoxView.h"

namespace frx {

namespace {


void ApplyCheckStyle(TfrxReaderState& state, TfrxCheckBoxView& check, int style) {
    // A style past csPlus is only logged, so the check box keeps the default style it was created
    // with.
    if (style > static_cast<int>(TfrxCheckStyle::csPlus)) {
        LogNote(state, "check style " + std::to_string(style) + " is no check style; the FR3 default kept");
        return;
    }
    check.CheckStyle = static_cast<TfrxCheckStyle>(style);
}

}  // namespace

void ReadCheckBoxView(TfrxReaderState& state) {
    auto& check = ReadNewView<TfrxCheckBoxView>(state);

    if (state.Version() >= Fr2Version::RecordPositions) {
        ApplyCheckStyle(state, check, state.Stream.ReadByte());
        check.CheckColor = state.Stream.ReadInt();
    }
    if (auto line = FirstMemoLine(state)) check.Expression = std::move(*line);
}

}  // namespace frx
