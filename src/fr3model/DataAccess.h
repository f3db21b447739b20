#pragma once
// Stand-ins for the platform's data-access objects that the data components
// wrap: a connection, tables, queries and data sources. They keep the values a
// report template carries; nothing here connects to a database or runs a
// statement, and setting Connected only records the flag.
#include <functional>
#include <string>

#include "fr3model/Component.h"
#include "fr3model/StringList.h"
#include "platform/RecordSet.h"

namespace frx {

// A database connection: a database path or alias, or a connection string.
struct TDataAccessConnection {
    std::string DatabaseName;
    bool LoginPrompt = true;
    TStringList Params;
    int SQLDialect = 3;
    bool Connected = false;
};

// Platform data sets and data sources are components: the data components
// refer to them by name, as to any other component.
class TDataAccessDataSet : public TfrxComponent {
    FRX_CLASS_INFO
public:
    TDataAccessDataSet() : TfrxComponent(nullptr) {}

    TDataAccessConnection* Connection = nullptr;
    std::string Filter;
    bool Filtered = false;
    // The records a running report reads; none for a template that is only
    // converted.
    TRecordSet* Records = nullptr;
};

class TDataAccessTable : public TDataAccessDataSet {
    FRX_CLASS_INFO
public:
    std::string TableName;
    std::string IndexName;
    std::string IndexFieldNames;
    // Fields of the master data set, separated by semicolons.
    std::string MasterFields;
};

enum class TADOLockType { ltUnspecified, ltReadOnly, ltPessimistic, ltOptimistic, ltBatchOptimistic };

class TDataAccessQuery : public TDataAccessDataSet {
    FRX_CLASS_INFO
public:
    const TStringList& SQL() const { return FSQL; }
    // Stores the text and then tells OnSQLChange.
    void SetSQL(TStringList sql);

    std::function<void()> OnSQLChange;
    int CommandTimeout = 30;
    TADOLockType LockType = TADOLockType::ltOptimistic;

private:
    TStringList FSQL;
};

class TDataAccessSource : public TfrxComponent {
    FRX_CLASS_INFO
public:
    TDataAccessSource() : TfrxComponent(nullptr) {}

    TDataAccessDataSet* DataSet = nullptr;
};

}  // namespace frx
