#pragma once
// The data-bound lookup combo box of a dialog page.
#include <string>
#include <string_view>

#include "fr3model/DataSetLink.h"
#include "fr3model/DialogControl.h"

namespace frx {

class TfrxDBDataset;

class TfrxDBLookupComboBox : public TfrxDialogControl {
    FRX_CLASS_INFO
public:
    explicit TfrxDBLookupComboBox(TfrxComponent* owner);

    // Setting the data set copies its user name; setting a name looks the data
    // set up and keeps the earlier one when nothing matches.
    TfrxDataSet* DataSet() const { return FDataSet.DataSet(); }
    void SetDataSet(TfrxDBDataset* value);
    std::string DataSetName() const { return FDataSet.Name(); }
    void SetDataSetName(std::string value) { FDataSet.SetName(Report(), std::move(value)); }

    // The control keeps field names; these read and take the aliases the data
    // set of that name among the report's data sets in use gives them.
    std::string ListField() const;
    void SetListField(std::string value);
    std::string KeyField() const;
    void SetKeyField(std::string value);

    bool AutoOpenDataSet = false;
    int DropDownWidth = 0;
    int DropDownRows = 7;

private:
    TfrxDataSet* InUseDataSet() const;
    std::string AliasOf(const std::string& fieldName) const;
    std::string FieldOf(std::string_view alias) const;

    TfrxDataSetLink FDataSet;
    std::string FListFieldName;
    std::string FKeyFieldName;
};

}  // namespace frx
