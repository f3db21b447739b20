#pragma once
// Database components: a wrapped platform connection. Connecting only records
// the flag; nothing is opened.
#include <string>

#include "fr3model/DataAccess.h"
#include "fr3model/DataSet.h"

namespace frx {

class TfrxCustomDatabase : public TfrxDialogComponent {
    FRX_CLASS_INFO
public:
    using TfrxDialogComponent::TfrxDialogComponent;

    TDataAccessConnection& Connection() { return FConnection; }
    const TDataAccessConnection& Connection() const { return FConnection; }

    // A database path or alias (IBX), or a connection string (ADO).
    const std::string& DatabaseName() const { return FConnection.DatabaseName; }
    void SetDatabaseName(std::string value) { FConnection.DatabaseName = std::move(value); }
    bool LoginPrompt() const { return FConnection.LoginPrompt; }
    void SetLoginPrompt(bool value) { FConnection.LoginPrompt = value; }
    bool Connected() const { return FConnection.Connected; }
    void SetConnected(bool value) { FConnection.Connected = value; }

private:
    TDataAccessConnection FConnection;
};

class TfrxIBXDatabase : public TfrxCustomDatabase {
    FRX_CLASS_INFO
public:
    using TfrxCustomDatabase::TfrxCustomDatabase;

    // Connection parameters, one "name=value" per line.
    const TStringList& Params() const { return Connection().Params; }
    void SetParams(TStringList value) { Connection().Params = std::move(value); }
    int SQLDialect() const { return Connection().SQLDialect; }
    void SetSQLDialect(int value) { Connection().SQLDialect = value; }
};

class TfrxADODatabase : public TfrxCustomDatabase {
    FRX_CLASS_INFO
public:
    using TfrxCustomDatabase::TfrxCustomDatabase;
};

}  // namespace frx
