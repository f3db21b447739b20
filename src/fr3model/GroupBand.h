#pragma once
// Bands printed where the value of a grouping expression changes.
#include <string>

#include "fr3model/Band.h"

namespace frx {

class TfrxGroupHeader : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;

    std::string Condition;  // the grouping expression
    bool DrillDown = false;
    bool ExpandDrillDown = false;
    bool ResetPageNumbers = false;
    bool ShowFooterIfDrillDown = false;
    bool ShowChildIfDrillDown = false;
    std::string DrillName;
};

class TfrxGroupFooter : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;

    bool HideIfSingleDataRecord = false;
};

}  // namespace frx
