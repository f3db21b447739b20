#include "fr3model/DBDataSet.h"

#include "fr3model/DataAccess.h"
#include "fr3model/PropTable.h"

namespace frx {

using C = TfrxCustomDBDataSet;
const ClassInfo& TfrxCustomDBDataSet::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&C::CloseDataSource>("CloseDataSource"),
        Strings<&C::FieldAliases>("FieldAliases"),
        Bool<&C::OpenDataSource>("OpenDataSource", true),
    };
    static const ClassInfo info("TfrxCustomDBDataSet", &TfrxDataSet::StaticClassInfo(), props);
    return info;
}

using D = TfrxDBDataset;
const ClassInfo& TfrxDBDataset::StaticClassInfo() {
    static const PropInfo props[] = {
        Ref<&D::DataSet, &D::SetDataSet>("DataSet", StoredIf<&D::IsPlatformReferenceStored>()),
        Ref<&D::DataSource, &D::SetDataSource>("DataSource", StoredIf<&D::IsPlatformReferenceStored>()),
        Bool<&D::BCDToCurrency>("BCDToCurrency"),
    };
    static const ClassInfo info("TfrxDBDataset", &TfrxCustomDBDataSet::StaticClassInfo(), props,
                                &CreateComponent<TfrxDBDataset>);
    return info;
}

void TfrxDBDataset::SetDataSet(TDataAccessDataSet* value) {
    FDataSet = value;
    FDataSource = nullptr;
}

void TfrxDBDataset::SetDataSource(TDataAccessSource* value) {
    FDataSource = value;
    FDataSet = nullptr;
}

}  // namespace frx
