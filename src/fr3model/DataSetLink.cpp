/*
 * Keeps the data set pointer and the stored name in step: setting the pointer refreshes the name,
 * and setting the name looks the pointer up.
 */
#include "fr3model/DataSetLink.h"

#include "fr3model/DataSet.h"

namespace frx {

void TfrxDataSetLink::SetDataSet(TfrxDataSet* value) {
    FDataSet = value;
    FName = value ? value->UserName() : std::string();
}

std::string TfrxDataSetLink::Name() const { return FDataSet ? FDataSet->UserName() : FName; }

void TfrxDataSetLink::SetName(const TfrxReport* report, std::string value) {
    FDataSet = frxFindDataSet(report, FDataSet, value);
    FName = std::move(value);
}

}  // namespace frx
