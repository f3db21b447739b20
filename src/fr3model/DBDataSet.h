#pragma once
// Data sets over platform data sets: field aliases, opening and closing, and
// the platform data set (or data source) they read.
#include "fr3model/DataAccess.h"
#include "fr3model/DataSet.h"
#include "fr3model/StringList.h"

namespace frx {

class TfrxCustomDBDataSet : public TfrxDataSet {
    FRX_CLASS_INFO
public:
    using TfrxDataSet::TfrxDataSet;

    bool CloseDataSource = false;
    // One line per field: the field name, "=", the alias.
    TStringList FieldAliases;
    bool OpenDataSource = true;
};

// Its platform references are written only for a data set outside any report:
// within a report the data set is found by its user name.
class TfrxDBDataset : public TfrxCustomDBDataSet {
    FRX_CLASS_INFO
public:
    using TfrxCustomDBDataSet::TfrxCustomDBDataSet;

    TDataAccessDataSet* DataSet() const { return FDataSet; }
    // Clears DataSource.
    void SetDataSet(TDataAccessDataSet* value);
    TDataAccessSource* DataSource() const { return FDataSource; }
    // Clears DataSet.
    void SetDataSource(TDataAccessSource* value);
    bool IsPlatformReferenceStored() const { return Report() == nullptr; }

    // Read from the platform data set's records, opened when closed. Throws
    // std::runtime_error for a field the records do not have.
    TValue Value(std::string_view field) const override;
    TfrxFieldType FieldType(std::string_view field) const override;

    bool BCDToCurrency = false;

private:
    // The field of the platform data set's records, or none without records.
    TField* FindRecordField(std::string_view field) const;

    TDataAccessDataSet* FDataSet = nullptr;
    TDataAccessSource* FDataSource = nullptr;
};

}  // namespace frx
