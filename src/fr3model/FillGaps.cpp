#include "fr3model/FillGaps.h"

#include "fr3model/PropTable.h"

namespace frx {

// No declared defaults: all four gaps are always written.
const ClassInfo& TfrxFillGaps::StaticClassInfo() {
    static const PropInfo props[] = {
        Int<&TfrxFillGaps::Top>("Top"),
        Int<&TfrxFillGaps::Left>("Left"),
        Int<&TfrxFillGaps::Bottom>("Bottom"),
        Int<&TfrxFillGaps::Right>("Right"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxFillGaps", nullptr, props);
    return info;
}

}  // namespace frx
