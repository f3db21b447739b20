#pragma once
// Table components: a wrapped platform table, its index and its master link.
#include <string>

#include "fr3model/CustomDataset.h"

namespace frx {

class TDataAccessTable;
class TfrxIBXDatabase;
class TfrxADODatabase;

class TfrxCustomTable : public TfrxCustomDataset {
    FRX_CLASS_INFO
public:
    explicit TfrxCustomTable(TfrxComponent* owner);

    // Link pairs "detail=master" separated by semicolons. Setting them gives the
    // wrapped table the detail fields as index field names and the master
    // fields as master fields, aliases translated into field names.
    const std::string& MasterFields() const { return FMasterFields; }
    void SetMasterFields(std::string value);

    const std::string& TableName() const;
    void SetTableName(std::string value);
    const std::string& IndexName() const;
    void SetIndexName(std::string value);
    const std::string& IndexFieldNames() const;
    void SetIndexFieldNames(std::string value);

protected:
    TDataAccessTable& Table() const;

private:
    std::string FMasterFields;
};

class TfrxIBXTable : public TfrxCustomTable {
    FRX_CLASS_INFO
public:
    using TfrxCustomTable::TfrxCustomTable;

    TfrxIBXDatabase* Database() const { return FDatabase; }
    // Also connects the wrapped table to the database's connection.
    void SetDatabase(TfrxIBXDatabase* value);

private:
    TfrxIBXDatabase* FDatabase = nullptr;
};

class TfrxADOTable : public TfrxCustomTable {
    FRX_CLASS_INFO
public:
    using TfrxCustomTable::TfrxCustomTable;

    TfrxADODatabase* Database() const { return FDatabase; }
    // Also connects the wrapped table to the database's connection.
    void SetDatabase(TfrxADODatabase* value);

private:
    TfrxADODatabase* FDatabase = nullptr;
};

}  // namespace frx
