/*
 * Reads an FR2 line record into an FR3 line; view flag bit 0 sets the stretch mode.
 */
#include "converter/RecordReaders.h"

#include "converter/NewView.h"
#include "fr3model/LineView.h"

namespace frx {

void ReadLineView(TfrxReaderState& state) {
    auto& line = ReadNewView<TfrxLineView>(state);
    if (state.View.Flags & 1) line.StretchMode = TfrxStretchMode::smMaxHeight;
}

}  // namespace frx
