/*
 * Publishes the table components' properties and passes TableName, IndexName and IndexFieldNames
 * straight through to the wrapped data-access table, which the constructor creates for the dataset
 * base. MasterFields is kept as written. It is also translated into the wrapped table's index
 * field names and master fields. The IBX and ADO tables add only a Database reference, whose
 * setter stores the pointer and passes it to ConnectTo.
 */
#include "fr3model/Table.h"

#include "fr3model/DataAccess.h"
#include "fr3model/Database.h"
#include "fr3model/FieldAliases.h"
#include "fr3model/PropTable.h"

namespace frx {

using T = TfrxCustomTable;
const ClassInfo& TfrxCustomTable::StaticClassInfo() {
    static const PropInfo props[] = {
        Str<&T::MasterFields, &T::SetMasterFields>("MasterFields"),
        Str<&T::TableName, &T::SetTableName>("TableName"),
        Str<&T::IndexName, &T::SetIndexName>("IndexName"),
        Str<&T::IndexFieldNames, &T::SetIndexFieldNames>("IndexFieldNames"),
    };
    // No creation function is passed here, unlike for the IBX and ADO tables below.
    static const ClassInfo& info = *new ClassInfo("TfrxCustomTable", &TfrxCustomDataset::StaticClassInfo(), props);
    return info;
}

TfrxCustomTable::TfrxCustomTable(TfrxComponent* owner)
    : TfrxCustomDataset(owner, std::make_unique<TDataAccessTable>()) {}

// The constructor hands the base a TDataAccessTable, and this cast relies on Wrapped() being that
// object. The IBX and ADO tables inherit the same constructor.
TDataAccessTable& TfrxCustomTable::Table() const { return static_cast<TDataAccessTable&>(Wrapped()); }

const std::string& TfrxCustomTable::TableName() const { return Table().TableName; }
void TfrxCustomTable::SetTableName(std::string value) { Table().TableName = std::move(value); }
const std::string& TfrxCustomTable::IndexName() const { return Table().IndexName; }
void TfrxCustomTable::SetIndexName(std::string value) { Table().IndexName = std::move(value); }
const std::string& TfrxCustomTable::IndexFieldNames() const { return Table().IndexFieldNames; }
void TfrxCustomTable::SetIndexFieldNames(std::string value) { Table().IndexFieldNames = std::move(value); }

void TfrxCustomTable::SetMasterFields(std::string value) {
    FMasterFields = std::move(value);
    std::string details;
    std::string masters;
    // Example: "CustNo=Cust;Emp=EmpNo" gives details "CustNo;Emp" and masters "Cust;EmpNo", each
    // name first passed through the alias lookup. A piece without "=", such as the empty one in
    // ";;", is skipped.
    std::string_view rest = FMasterFields;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view pair = rest.substr(0, semicolon);
        rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view master = pair.substr(eq + 1);
        if (!details.empty()) {
            details += ';';
            masters += ';';
        }
        details += frxFieldOfAlias(*this, pair.substr(0, eq));
        // The master side is translated only if Master() is already set when this runs; otherwise
        // its names are kept as written.
        masters += Master() ? frxFieldOfAlias(*Master(), master) : std::string(master);
    }
    // This replaces any IndexFieldNames set earlier through SetIndexFieldNames.
    Table().IndexFieldNames = std::move(details);
    Table().MasterFields = std::move(masters);
}

const ClassInfo& TfrxIBXTable::StaticClassInfo() {
    static const PropInfo props[] = {
        Ref<&TfrxIBXTable::Database, &TfrxIBXTable::SetDatabase>("Database"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxIBXTable", &TfrxCustomTable::StaticClassInfo(), props,
                                &CreateComponent<TfrxIBXTable>);
    return info;
}

void TfrxIBXTable::SetDatabase(TfrxIBXDatabase* value) {
    FDatabase = value;
    ConnectTo(value);
}

const ClassInfo& TfrxADOTable::StaticClassInfo() {
    static const PropInfo props[] = {
        Ref<&TfrxADOTable::Database, &TfrxADOTable::SetDatabase>("Database"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxADOTable", &TfrxCustomTable::StaticClassInfo(), props,
                                &CreateComponent<TfrxADOTable>);
    return info;
}

void TfrxADOTable::SetDatabase(TfrxADODatabase* value) {
    FDatabase = value;
    ConnectTo(value);
}

}  // namespace frx
