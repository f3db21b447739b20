#pragma once
// Dialog controls that offer a choice: list box, combo box, date editor.
#include <string>

#include "fr3model/DialogControl.h"
#include "platform/Clock.h"

namespace frx {

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum class TDTDateFormat { dfShort, dfLong };
enum class TDateTimeKind { dtkDate, dtkTime };

class TfrxListBoxControl : public TfrxDialogControl {
    FRX_CLASS_INFO
public:
    explicit TfrxListBoxControl(TfrxComponent* owner);

    TStringList Items;
    int ItemIndex = -1;  // the selected item; not published
};

class TfrxComboBoxControl : public TfrxDialogControl {
    FRX_CLASS_INFO
public:
    explicit TfrxComboBoxControl(TfrxComponent* owner);

    // New items leave nothing selected.
    const TStringList& Items() const { return FItems; }
    void SetItems(const TStringList& items);
    // -1: none. Selecting an item shows its text; an index outside the items selects none.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);

    TComboBoxStyle Style = TComboBoxStyle::csDropDown;
    std::string Text;

private:
    TStringList FItems;
    int FItemIndex = -1;
};

class TfrxDateEditControl : public TfrxDialogControl {
    FRX_CLASS_INFO
public:
    // The picker starts at the report's current date and time.
    explicit TfrxDateEditControl(TfrxComponent* owner);

    // The picker holds one date-time: Date reads all of it, Time its time of day;
    // setting either keeps the other part.
    TDateTime Date() const { return FDateTime; }
    void SetDate(TDateTime value);
    TDateTime Time() const;
    void SetTime(TDateTime value);

    TDTDateFormat DateFormat = TDTDateFormat::dfShort;
    TDateTimeKind Kind = TDateTimeKind::dtkDate;
    bool WeekNumbers = false;

private:
    TDateTime FDateTime;
};

}  // namespace frx
