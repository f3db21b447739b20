/*
 * Implements a data set that owns a wrapped platform data set. The constructor hands that data set
 * to the base class as DataSet and turns on CloseDataSource. Filter and Filtered are read and
 * written directly on the wrapped object, and ConnectTo points it at a database's connection.
 */
#include "fr3model/CustomDataset.h"

#include "fr3model/DataAccess.h"
#include "fr3model/Database.h"
#include "fr3model/PropTable.h"

namespace frx {

using D = TfrxCustomDataset;
const ClassInfo& TfrxCustomDataset::StaticClassInfo() {
    static const PropInfo props[] = {
        Str<&D::Filter, &D::SetFilter>("Filter"),
        Bool<&D::Filtered, &D::SetFiltered>("Filtered", false),
        Ref<&D::Master, &D::SetMaster>("Master"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxCustomDataset", &TfrxDBDataset::StaticClassInfo(), props);
    return info;
}

// FWrapped is moved in before the body runs, so SetDataSet gets the owned pointer, and that call
// also clears any DataSource.
TfrxCustomDataset::TfrxCustomDataset(TfrxComponent* owner, std::unique_ptr<TDataAccessDataSet> wrapped)
    : TfrxDBDataset(owner), FWrapped(std::move(wrapped)) {
    SetDataSet(FWrapped.get());
    CloseDataSource = true;
}

TfrxCustomDataset::~TfrxCustomDataset() = default;

const std::string& TfrxCustomDataset::Filter() const { return FWrapped->Filter; }
void TfrxCustomDataset::SetFilter(std::string value) { FWrapped->Filter = std::move(value); }
bool TfrxCustomDataset::Filtered() const { return FWrapped->Filtered; }
void TfrxCustomDataset::SetFiltered(bool value) { FWrapped->Filtered = value; }

void TfrxCustomDataset::ConnectTo(TfrxCustomDatabase* database) {
    // A null database clears the connection instead of keeping the earlier one.
    FWrapped->Connection = database ? &database->Connection() : nullptr;
}

}  // namespace frx
