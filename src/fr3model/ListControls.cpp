/*
 * Registers properties for the list box, combo box and date editor dialog controls and sets their
 * starting colour and size. The combo box keeps ItemIndex and Text in step: new items clear the
 * selection, and choosing a valid index copies that item into Text. The date editor keeps one
 * date-time value whose whole part is the date and whose fraction is the time of day. Its Date and
 * Time setters each replace one part and keep the other.
 */
#include "fr3model/ListControls.h"

#include <cmath>

#include "fr3model/DialogControlRows.h"
#include "fr3model/Report.h"

namespace frx {

namespace {
// Names are listed in the order of the matching enum's enumerators, so each integer value maps to
// its name.
FRX_ENUM_INFO(kComboBoxStyleInfo, "csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
              "csOwnerDrawVariable");
FRX_ENUM_INFO(kDateFormatInfo, "dfShort", "dfLong");
FRX_ENUM_INFO(kDateTimeKindInfo, "dtkDate", "dtkTime");
}  // namespace

namespace r = dialog_rows;

using LB = TfrxListBoxControl;
// ItemIndex is not in this table, so only the items are persisted for a list box.
const ClassInfo& TfrxListBoxControl::StaticClassInfo() {
    static const PropInfo props[] = {
        r::Color,
        Strings<&LB::Items>("Items"),
        r::TabStop,
        r::OnClick,
        r::OnDblClick,
        r::OnEnter,
        r::OnExit,
        r::OnKeyDown,
        r::OnKeyPress,
        r::OnKeyUp,
        r::OnMouseDown,
        r::OnMouseMove,
        r::OnMouseUp,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxListBoxControl", &TfrxDialogControl::StaticClassInfo(), props,
                                &CreateComponent<TfrxListBoxControl>);
    return info;
}

// Colour and size are set after the base constructor has run, replacing whatever it set.
TfrxListBoxControl::TfrxListBoxControl(TfrxComponent* owner) : TfrxDialogControl(owner) {
    SetColor(clWindow);
    SetWidth(121);
    SetHeight(97);
}

using CO = TfrxComboBoxControl;
const ClassInfo& TfrxComboBoxControl::StaticClassInfo() {
    static const PropInfo props[] = {
        r::Color,
        Strings<&CO::Items, &CO::SetItems>("Items"),
        Enum<&CO::Style>("Style", kComboBoxStyleInfo, static_cast<int>(TComboBoxStyle::csDropDown)),
        r::TabStop,
        Str<&CO::Text>("Text"),
        Int<&CO::ItemIndex, &CO::SetItemIndex>("ItemIndex"),
        r::OnChange,
        r::OnClick,
        r::OnDblClick,
        r::OnEnter,
        r::OnExit,
        r::OnKeyDown,
        r::OnKeyPress,
        r::OnKeyUp,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxComboBoxControl", &TfrxDialogControl::StaticClassInfo(), props,
                                &CreateComponent<TfrxComboBoxControl>);
    return info;
}

TfrxComboBoxControl::TfrxComboBoxControl(TfrxComponent* owner) : TfrxDialogControl(owner) {
    SetColor(clWindow);
    SetWidth(145);
    SetHeight(21);
}

// Replacing the items resets the selection to -1 but leaves Text as it was; an index therefore
// only holds if it is set after the items.
void TfrxComboBoxControl::SetItems(const TStringList& items) {
    FItems = items;
    FItemIndex = -1;
}

void TfrxComboBoxControl::SetItemIndex(int index) {
    // Negative values are rejected before the cast to size_t. Example: with 3 items, index 3 gives
    // -1 and index 1 selects the second item and copies it into Text.
    if (index < 0 || static_cast<std::size_t>(index) >= FItems.Count()) {
        FItemIndex = -1;
        // Clearing the selection leaves Text unchanged.
        return;
    }
    FItemIndex = index;
    Text = FItems[static_cast<std::size_t>(index)];
}

using DE = TfrxDateEditControl;
const ClassInfo& TfrxDateEditControl::StaticClassInfo() {
    static const PropInfo props[] = {
        r::Color,
        Float<&DE::Date, &DE::SetDate>("Date"),
        Enum<&DE::DateFormat>("DateFormat", kDateFormatInfo, static_cast<int>(TDTDateFormat::dfShort)),
        Enum<&DE::Kind>("Kind", kDateTimeKindInfo, static_cast<int>(TDateTimeKind::dtkDate)),
        r::TabStop,
        Float<&DE::Time, &DE::SetTime>("Time"),
        Bool<&DE::WeekNumbers>("WeekNumbers"),
        r::OnChange,
        r::OnClick,
        r::OnDblClick,
        r::OnEnter,
        r::OnExit,
        r::OnKeyDown,
        r::OnKeyPress,
        r::OnKeyUp,
    };
    static const ClassInfo& info = *new ClassInfo("TfrxDateEditControl", &TfrxDialogControl::StaticClassInfo(), props,
                                &CreateComponent<TfrxDateEditControl>);
    return info;
}

TfrxDateEditControl::TfrxDateEditControl(TfrxComponent* owner) : TfrxDialogControl(owner) {
    SetColor(clWindow);
    SetWidth(145);
    SetHeight(21);
    // A null owner, or an owner with no report, falls back to the local clock.
    const TfrxReport* report = owner ? owner->Report() : nullptr;
    FDateTime = report ? report->Now() : NowLocal();
}

// Date-times are days since 1899-12-30; the fraction is the time of day.
void TfrxDateEditControl::SetDate(TDateTime value) { FDateTime = std::trunc(value) + Time(); }

TDateTime TfrxDateEditControl::Time() const { return FDateTime - std::trunc(FDateTime); }

// Example: SetTime(3.5) on 45000.75 gives 45000 + 0.5 = 45000.5; the whole part of the argument is
// dropped.
void TfrxDateEditControl::SetTime(TDateTime value) { FDateTime = std::trunc(FDateTime) + (value - std::trunc(value)); }

}  // namespace frx
