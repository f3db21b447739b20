#pragma once
// Query components: a wrapped platform query whose SQL text decides the
// parameter list. The parameters are written as the defined data "Parameters".
#include <string>
#include <string_view>

#include "fr3model/CustomDataset.h"
#include "fr3model/DataAccess.h"
#include "fr3model/Params.h"

namespace frx {

class TfrxIBXDatabase;
class TfrxADODatabase;

class TfrxCustomQuery : public TfrxCustomDataset {
    FRX_CLASS_INFO
public:
    explicit TfrxCustomQuery(TfrxComponent* owner);

    // Also rebuilds the parameter list from the current SQL text.
    bool IgnoreDupParams() const { return FIgnoreDupParams; }
    void SetIgnoreDupParams(bool value);

    const TfrxParams& Params() const { return FParams; }
    TfrxParams& Params() { return FParams; }
    // Copies the given parameters.
    void SetParams(const TfrxParams& value) { FParams = value; }
    // The first parameter of that name (ASCII case-insensitive); throws
    // std::out_of_range when there is none.
    TfrxParamItem& ParamByName(std::string_view name);

    // The wrapped query's text; a change rebuilds the parameter list: one item
    // per marker in order (a repeated name again, unless duplicates are
    // ignored), an item whose name was there before keeping its data type,
    // value and expression.
    const TStringList& SQL() const { return Query().SQL(); }
    void SetSQL(TStringList value) { Query().SetSQL(std::move(value)); }

    std::string SQLSchema;


protected:
    TDataAccessQuery& Query() const { return static_cast<TDataAccessQuery&>(Wrapped()); }

private:
    void RebuildParams();

    bool FIgnoreDupParams = false;
    TfrxParams FParams;
};

class TfrxIBXQuery : public TfrxCustomQuery {
    FRX_CLASS_INFO
public:
    using TfrxCustomQuery::TfrxCustomQuery;

    TfrxIBXDatabase* Database() const { return FDatabase; }
    // Also connects the wrapped query to the database's connection.
    void SetDatabase(TfrxIBXDatabase* value);

private:
    TfrxIBXDatabase* FDatabase = nullptr;
};

class TfrxADOQuery : public TfrxCustomQuery {
    FRX_CLASS_INFO
public:
    // The wrapped query reads only.
    explicit TfrxADOQuery(TfrxComponent* owner);

    // Seconds; 30 unless changed.
    int CommandTimeout() const { return Query().CommandTimeout; }
    void SetCommandTimeout(int value) { Query().CommandTimeout = value; }
    TfrxADODatabase* Database() const { return FDatabase; }
    // Also connects the wrapped query to the database's connection.
    void SetDatabase(TfrxADODatabase* value);
    TADOLockType LockType() const { return Query().LockType; }
    void SetLockType(TADOLockType value) { Query().LockType = value; }

private:
    TfrxADODatabase* FDatabase = nullptr;
};

}  // namespace frx
