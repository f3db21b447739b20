/*
 * Defines the lookup combo box's properties and the mapping between the field names it stores and
 * the aliases users see. The data set link holds the bound data set and its name. The list and key
 * field accessors resolve that name among the report's data sets in use, then map names to aliases
 * on read and aliases to names on write. When no data set is found, text passes through unchanged.
 */
#include "fr3model/DBLookupControl.h"

#include "fr3model/DBDataSet.h"
#include "fr3model/DataSet.h"
#include "fr3model/DialogControlRows.h"
#include "fr3model/FieldAliases.h"
#include "fr3model/Report.h"

namespace frx {

namespace r = dialog_rows;

using L = TfrxDBLookupComboBox;
const ClassInfo& TfrxDBLookupComboBox::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&L::AutoOpenDataSet>("AutoOpenDataSet", false),
        Ref<&L::DataSet, &L::SetDataSet>("DataSet"),
        Str<&L::DataSetName, &L::SetDataSetName>("DataSetName"),
        Str<&L::ListField, &L::SetListField>("ListField"),
        Str<&L::KeyField, &L::SetKeyField>("KeyField"),
        Int<&L::DropDownWidth>("DropDownWidth"),
        Int<&L::DropDownRows>("DropDownRows"),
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
    static const ClassInfo& info = *new ClassInfo("TfrxDBLookupComboBox", &TfrxDialogControl::StaticClassInfo(), props,
                                &CreateComponent<TfrxDBLookupComboBox>);
    return info;
}

// Gives a newly created control the window colour and a size of 145 by 21.
TfrxDBLookupComboBox::TfrxDBLookupComboBox(TfrxComponent* owner) : TfrxDialogControl(owner) {
    SetColor(clWindow);
    SetWidth(145);
    SetHeight(21);
}

void TfrxDBLookupComboBox::SetDataSet(TfrxDBDataset* value) { FDataSet.SetDataSet(value); }

// Searches report->DataSets, the report's list of data sets in use, rather than the process
// registry. A data set missing from that list, a missing report or an empty name all give none.
TfrxDataSet* TfrxDBLookupComboBox::InUseDataSet() const {
    TfrxReport* report = Report();
    const std::string name = DataSetName();
    if (!report || name.empty()) return nullptr;
    TfrxDataSetItem* item = report->DataSets.Find(name);
    return item ? item->DataSet() : nullptr;
}

std::string TfrxDBLookupComboBox::AliasOf(const std::string& fieldName) const {
    const TfrxDataSet* dataSet = InUseDataSet();
    return dataSet ? frxFieldAlias(*dataSet, fieldName) : fieldName;
}

std::string TfrxDBLookupComboBox::FieldOf(std::string_view alias) const {
    const TfrxDataSet* dataSet = InUseDataSet();
    return dataSet ? frxFieldOfAlias(*dataSet, alias) : std::string(alias);
}

std::string TfrxDBLookupComboBox::ListField() const { return AliasOf(FListFieldName); }
// When no data set resolves yet, the given text is stored unchanged as the field name.
void TfrxDBLookupComboBox::SetListField(std::string value) { FListFieldName = FieldOf(value); }
std::string TfrxDBLookupComboBox::KeyField() const { return AliasOf(FKeyFieldName); }
void TfrxDBLookupComboBox::SetKeyField(std::string value) { FKeyFieldName = FieldOf(value); }

}  // namespace frx
