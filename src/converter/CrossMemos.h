#pragma once
// FR2 styles the parts of a cross-tab with text objects placed on the page
// under names derived from the cross-tab's ("CellMemo" + its name, and so on);
// FR3 keeps that look in the cross-tab's own memos.
namespace frx {

class TfrxConvertState;

// The pass over the finished report: copies each cross-tab's design objects
// into its header, total and cell memos, stacks the cell levels into one
// framed block, then deletes the design objects from the report.
void ConvertCrossMemos(TfrxConvertState& state);

}  // namespace frx
