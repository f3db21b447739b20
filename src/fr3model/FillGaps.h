#pragma once
// Insets of a band's fill from the band's edges, in pixels.
#include "fr3model/Persistent.h"

namespace frx {

class TfrxFillGaps : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    int Top = 0;
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
};

}  // namespace frx
