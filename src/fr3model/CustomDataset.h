#pragma once
// Data sets that wrap a platform table or query of their own: the filter lives
// in the wrapped data set, and a detail data set names its master.
#include <memory>
#include <string>

#include "fr3model/DBDataSet.h"

namespace frx {

class TfrxCustomDatabase;

class TfrxCustomDataset : public TfrxDBDataset {
    FRX_CLASS_INFO
public:
    // The wrapped data set becomes DataSet; the data set closes its source
    // when done.
    TfrxCustomDataset(TfrxComponent* owner, std::unique_ptr<TDataAccessDataSet> wrapped);
    ~TfrxCustomDataset() override;

    const std::string& Filter() const;
    void SetFilter(std::string value);
    bool Filtered() const;
    void SetFiltered(bool value);

    // The master of a master-detail link; cleared when the master is destroyed.
    TfrxDBDataset* Master() const { return FMaster; }
    void SetMaster(TfrxDBDataset* value) { FMaster = value; }

protected:
    TDataAccessDataSet& Wrapped() const { return *FWrapped; }
    // Points the wrapped data set at the database's connection (none for none).
    void ConnectTo(TfrxCustomDatabase* database);

private:
    std::unique_ptr<TDataAccessDataSet> FWrapped;
    TfrxDBDataset* FMaster = nullptr;
};

}  // namespace frx
