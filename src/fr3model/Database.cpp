/*
 * Builds the class descriptions of the database components, each one on its first call.
 * Descriptions are allocated once and never freed, so references to them stay valid until the
 * process ends. The custom base adds no property rows of its own. The IBX and ADO tables list the
 * shared connection fields through the base's accessors and pass a CreateComponent factory; IBX
 * also adds its parameter list and SQL dialect.
 */
#include "fr3model/Database.h"

#include "fr3model/PropTable.h"

namespace frx {

using C = TfrxCustomDatabase;

const ClassInfo& TfrxCustomDatabase::StaticClassInfo() {
    // The base passes no property table and no creation function; each derived class lists the
    // shared properties itself.
    static const ClassInfo& info = *new ClassInfo("TfrxCustomDatabase", &TfrxDialogComponent::StaticClassInfo(), {});
    return info;
}

using I = TfrxIBXDatabase;
const ClassInfo& TfrxIBXDatabase::StaticClassInfo() {
    static const PropInfo props[] = {
        Str<&C::DatabaseName, &C::SetDatabaseName>("DatabaseName"),
        Bool<&C::LoginPrompt, &C::SetLoginPrompt>("LoginPrompt", true),
        Strings<&I::Params, &I::SetParams>("Params"),
        Int<&I::SQLDialect, &I::SetSQLDialect>("SQLDialect"),
        Bool<&C::Connected, &C::SetConnected>("Connected", false),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxIBXDatabase", &TfrxCustomDatabase::StaticClassInfo(), props,
                                &CreateComponent<TfrxIBXDatabase>);
    return info;
}

const ClassInfo& TfrxADODatabase::StaticClassInfo() {
    // ADO publishes only the three shared fields, with the same defaults as IBX: LoginPrompt true,
    // Connected false.
    static const PropInfo props[] = {
        Str<&C::DatabaseName, &C::SetDatabaseName>("DatabaseName"),
        Bool<&C::LoginPrompt, &C::SetLoginPrompt>("LoginPrompt", true),
        Bool<&C::Connected, &C::SetConnected>("Connected", false),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxADODatabase", &TfrxCustomDatabase::StaticClassInfo(), props,
                                &CreateComponent<TfrxADODatabase>);
    return info;
}

}  // namespace frx
