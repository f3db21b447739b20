/*
 * Registers class information for the platform data-access components, none of which adds
 * properties of its own, and implements the query's SQL setter.
 */
#include "fr3model/DataAccess.h"

namespace frx {

const ClassInfo& TDataAccessDataSet::StaticClassInfo() {
    static const ClassInfo& info = *new ClassInfo("TDataAccessDataSet", &TfrxComponent::StaticClassInfo(), {});
    return info;
}

const ClassInfo& TDataAccessTable::StaticClassInfo() {
    static const ClassInfo& info = *new ClassInfo("TDataAccessTable", &TDataAccessDataSet::StaticClassInfo(), {});
    return info;
}

const ClassInfo& TDataAccessQuery::StaticClassInfo() {
    static const ClassInfo& info = *new ClassInfo("TDataAccessQuery", &TDataAccessDataSet::StaticClassInfo(), {});
    return info;
}

const ClassInfo& TDataAccessSource::StaticClassInfo() {
    static const ClassInfo& info = *new ClassInfo("TDataAccessSource", &TfrxComponent::StaticClassInfo(), {});
    return info;
}

// OnSQLChange runs after the list is stored, so a listener already sees the new text. An empty
// callback is skipped.
void TDataAccessQuery::SetSQL(TStringList sql) {
    FSQL = std::move(sql);
    if (OnSQLChange) OnSQLChange();
}

}  // namespace frx
