/*
 * Builds the property tables of the group header and group footer bands. Both name TfrxBand's
 * class info as their parent and reuse shared rows from band_rows, adding their own group entries
 * among them. Each also registers CreateComponent for its own type.
 */
#include "fr3model/GroupBand.h"

#include "fr3model/BandRows.h"

namespace frx {

namespace rows = band_rows;

using GH = TfrxGroupHeader;
// Besides the shared rows, the header publishes Condition and DrillName as strings and six flags,
// each defaulting to false.
const ClassInfo& TfrxGroupHeader::StaticClassInfo() {
    static const PropInfo props[] = {
        rows::AllowSplit,
        rows::Child,
        Str<&GH::Condition>("Condition"),
        Bool<&GH::DrillDown>("DrillDown", false),
        Bool<&GH::ExpandDrillDown>("ExpandDrillDown", false),
        rows::KeepChild,
        rows::KeepTogether,
        rows::ReprintOnNewPage,
        rows::OutlineText,
        rows::PrintChildIfInvisible,
        Bool<&GH::ResetPageNumbers>("ResetPageNumbers", false),
        Bool<&GH::ShowFooterIfDrillDown>("ShowFooterIfDrillDown", false),
        Bool<&GH::ShowChildIfDrillDown>("ShowChildIfDrillDown", false),
        rows::StartNewPage,
        rows::Stretched,
        Str<&GH::DrillName>("DrillName"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxGroupHeader", &TfrxBand::StaticClassInfo(), props,
                                &CreateComponent<TfrxGroupHeader>);
    return info;
}

// The footer takes a smaller set of shared rows than the header and adds only
// HideIfSingleDataRecord.
const ClassInfo& TfrxGroupFooter::StaticClassInfo() {
    static const PropInfo props[] = {
        rows::AllowSplit,
        rows::Child,
        Bool<&TfrxGroupFooter::HideIfSingleDataRecord>("HideIfSingleDataRecord", false),
        rows::KeepChild,
        rows::PrintChildIfInvisible,
        rows::Stretched,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxGroupFooter", &TfrxBand::StaticClassInfo(), props,
                                &CreateComponent<TfrxGroupFooter>);
    return info;
}

}  // namespace frx
