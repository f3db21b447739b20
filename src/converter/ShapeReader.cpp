#include <array>
#include <string>

#include "converter/MemoReader.h"
#include "converter/NewView.h"
#include "converter/ReaderState.h"
#include "converter/RecordReaders.h"
#include "fr3model/ShapeView.h"

namespace frx {

namespace {

using K = TfrxShapeKind;

// Indexed by the FR2 shape type. FR3 has a diamond where FR2 has its first
// diagonal, so FR2's two lines are matched to the FR3 diagonals by meaning.
constexpr std::array kFR2ShapeKinds{
    K::skRectangle, K::skRoundRectangle, K::skEllipse, K::skTriangle,
    K::skDiagonal1,  // line from the bottom-left to the top-right corner
    K::skDiagonal2,  // line from the top-left to the bottom-right corner
};
constexpr int kFirstDiagonal = 4;

constexpr std::size_t kRoundRectSettingsBytes = 14;

void ApplyShapeKind(TfrxReaderState& state, TfrxShapeView& shape, int fr2Type) {
    if (fr2Type >= static_cast<int>(kFR2ShapeKinds.size())) {
        LogNote(state, "shape type " + std::to_string(fr2Type) + " is no FR2 shape; the FR3 default kept");
        return;
    }
    shape.Shape = kFR2ShapeKinds[static_cast<std::size_t>(fr2Type)];
    if (fr2Type >= kFirstDiagonal)
        LogNote(state, "shape type " + std::to_string(fr2Type) + " (a diagonal line) becomes " +
                           (shape.Shape == K::skDiagonal1 ? "skDiagonal1" : "skDiagonal2"));
}

}  // namespace

void ReadShapeView(TfrxReaderState& state) {
    auto& shape = ReadNewView<TfrxShapeView>(state);
    ApplyShapeKind(state, shape, state.Stream.ReadByte());
}

void ReadRoundRectView(TfrxReaderState& state) {
    ReadNewView<TfrxShapeView>(state).Shape = K::skRoundRectangle;
    ReadMemoBody(state);
    state.Stream.Skip(kRoundRectSettingsBytes);
    if (!state.View.MemoBytes.empty()) LogNote(state, "the rounded rectangle's text is dropped: FR3 shapes have none");
}

}  // namespace frx
