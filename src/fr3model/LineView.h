#pragma once
// Lines: drawn with the frame, whose set side and whose width and colour give the
// line; optional arrow heads at either end.
#include <cstdint>
#include <string>

#include "fr3model/View.h"

namespace frx {

// Holds the line's values; TfrxLineView publishes them.
class TfrxCustomLineView : public TfrxStretcheable {
    FRX_CLASS_INFO
public:
    explicit TfrxCustomLineView(TfrxComponent* owner) : TfrxStretcheable(owner) {}

    std::int32_t Color = 0;  // a colour of its own, not the fill's
    bool ArrowEnd = false;
    int ArrowLength = 20;
    bool ArrowSolid = false;
    bool ArrowStart = false;
    int ArrowWidth = 5;
    bool Diagonal = false;
};

class TfrxLineView : public TfrxCustomLineView {
    FRX_CLASS_INFO
public:
    using TfrxCustomLineView::TfrxCustomLineView;
};

}  // namespace frx
