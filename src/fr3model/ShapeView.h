#pragma once
// Shapes: rectangles, rounded rectangles, ellipses, triangles, diamonds and the
// two diagonals, outlined with the frame and filled with the fill.
#include <string>

#include "fr3model/View.h"

namespace frx {

enum class TfrxShapeKind { skRectangle, skRoundRectangle, skEllipse, skTriangle, skDiamond, skDiagonal1, skDiagonal2 };

class TfrxShapeView : public TfrxView {
    FRX_CLASS_INFO
public:
    explicit TfrxShapeView(TfrxComponent* owner) : TfrxView(owner) {}

    int Cursor = 0;
    int Curve = 0;  // corner radius of a rounded rectangle
    TfrxShapeKind Shape = TfrxShapeKind::skRectangle;
};

}  // namespace frx
