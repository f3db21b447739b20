/*
 * Keeps a query's parameter list in step with its SQL text and registers the published properties
 * of the query components. The constructor hooks the wrapped query's OnSQLChange to RebuildParams,
 * and SetIgnoreDupParams also rebuilds, so the list follows every change of text or of that flag.
 * The IBX and ADO queries add a database reference whose setter connects the wrapped query. The
 * ADO query's CommandTimeout and LockType live in the wrapped query itself.
 */
#include "fr3model/Query.h"

#include <stdexcept>

#include "fr3model/Database.h"
#include "fr3model/PropTable.h"
#include "fr3model/SqlParams.h"

namespace frx {

// Value names for the ADO query's LockType row below.
FRX_ENUM_INFO(kLockTypeInfo, "ltUnspecified", "ltReadOnly", "ltPessimistic", "ltOptimistic", "ltBatchOptimistic");

using Q = TfrxCustomQuery;
// Params is listed twice: nested as "Params" and as the items "Parameters" in the data place. The
// casts pick the const overload of Params. The ClassInfo is created on the first call, is never
// deleted, and passes no creation function, unlike the IBX and ADO queries below.
const ClassInfo& TfrxCustomQuery::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&Q::IgnoreDupParams, &Q::SetIgnoreDupParams>("IgnoreDupParams"),
        Nested<static_cast<const TfrxParams& (Q::*)() const>(&Q::Params), &Q::SetParams>("Params"),
        Strings<&Q::SQL, &Q::SetSQL>("SQL"),
        Str<&Q::SQLSchema>("SQLSchema"),
        Items<static_cast<const TfrxParams& (Q::*)() const>(&Q::Params)>("Parameters", PropPlace::Data),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxCustomQuery", &TfrxCustomDataset::StaticClassInfo(), props);
    return info;
}

// The base receives the wrapped query as a unique_ptr. The hook captures this, so any later change
// of SQL text, SetSQL included, rebuilds the parameter list.
TfrxCustomQuery::TfrxCustomQuery(TfrxComponent* owner)
    : TfrxCustomDataset(owner, std::make_unique<TDataAccessQuery>()) {
    Query().OnSQLChange = [this] { RebuildParams(); };
}

void TfrxCustomQuery::SetIgnoreDupParams(bool value) {
    FIgnoreDupParams = value;
    RebuildParams();
}

// Find returns null on a miss; for example, asking for Id on a query without it throws with the
// message Parameter "Id" not found.
TfrxParamItem& TfrxCustomQuery::ParamByName(std::string_view name) {
    if (TfrxParamItem* item = FParams.Find(name)) return *item;
    throw std::out_of_range("Parameter \"" + std::string(name) + "\" not found");
}

// Builds a new list in the order of the names frxSQLParamNames finds in the text, then replaces
// the old list whole, so parameters whose names left the text are dropped. For example, two
// markers both named Id give two items, or one with IgnoreDupParams.
void TfrxCustomQuery::RebuildParams() {
    TfrxParams rebuilt;
    for (const std::string& name : frxSQLParamNames(SQL().Text())) {
        if (FIgnoreDupParams && rebuilt.IndexOf(name) >= 0) continue;
        TfrxParamItem& item = rebuilt.Add();
        // Copying the whole earlier item keeps its data type, value and expression but also brings
        // its name, so the name is set afterwards.
        if (const TfrxParamItem* earlier = FParams.Find(name)) item = *earlier;
        item.Name = name;
    }
    FParams = rebuilt;
}


// Adds only the Database reference to the base query's properties and registers a creation
// function.
const ClassInfo& TfrxIBXQuery::StaticClassInfo() {
    static const PropInfo props[] = {
        Ref<&TfrxIBXQuery::Database, &TfrxIBXQuery::SetDatabase>("Database"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxIBXQuery", &TfrxCustomQuery::StaticClassInfo(), props,
                                &CreateComponent<TfrxIBXQuery>);
    return info;
}

void TfrxIBXQuery::SetDatabase(TfrxIBXDatabase* value) {
    FDatabase = value;
    ConnectTo(value);
}

using A = TfrxADOQuery;
// The Database reference is declared with the ADO database type, so only that kind can be set.
const ClassInfo& TfrxADOQuery::StaticClassInfo() {
    static const PropInfo props[] = {
        Int<&A::CommandTimeout, &A::SetCommandTimeout>("CommandTimeout"),
        Ref<&A::Database, &A::SetDatabase>("Database"),
        Enum<&A::LockType, &A::SetLockType>("LockType", kLockTypeInfo),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxADOQuery", &TfrxCustomQuery::StaticClassInfo(), props,
                                &CreateComponent<TfrxADOQuery>);
    return info;
}

// Goes through SetLockType, so the wrapped query starts with ltReadOnly.
TfrxADOQuery::TfrxADOQuery(TfrxComponent* owner) : TfrxCustomQuery(owner) {
    SetLockType(TADOLockType::ltReadOnly);
}

void TfrxADOQuery::SetDatabase(TfrxADODatabase* value) {
    FDatabase = value;
    ConnectTo(value);
}

}  // namespace frx
