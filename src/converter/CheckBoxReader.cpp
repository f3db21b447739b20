#include <string>

#include "converter/AddInViewReaders.h"
#include "converter/ConvertState.h"
#include "converter/NewView.h"
#include "fr3model/CheckBoxView.h"

namespace frx {

namespace {

constexpr int kCheckDataVersion = 24;  // style and colour are stored from here on

void ApplyCheckStyle(TfrxConvertState& state, TfrxCheckBoxView& check, int style) {
    if (style > static_cast<int>(TfrxCheckStyle::csPlus)) {
        LogNote(state, "check style " + std::to_string(style) + " is no check style; the FR3 default kept");
        return;
    }
    check.CheckStyle = static_cast<TfrxCheckStyle>(style);
}

}  // namespace

void ReadCheckBoxView(TfrxConvertState& state) {
    auto& check = ReadNewView<TfrxCheckBoxView>(state);

    if (state.Version >= kCheckDataVersion) {
        ApplyCheckStyle(state, check, state.Stream.ReadByte());
        check.CheckColor = state.Stream.ReadInt();
    }
    if (auto line = FirstMemoLine(state)) check.Expression = std::move(*line);
}

}  // namespace frx
