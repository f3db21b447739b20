#include "converter/LineReader.h"

#include "converter/ConvertState.h"
#include "fr3model/LineView.h"
#include "fr3model/Page.h"

namespace frx {

void ReadLineView(TfrxConvertState& state) {
    ReadViewRecord(state);
    auto* line = new TfrxLineView(state.Page);
    ApplyNameAndBounds(state, *line);
    ApplyViewAppearance(state, *line);
    if (state.View.Flags & 1) line->StretchMode = TfrxStretchMode::smMaxHeight;
}

}  // namespace frx
