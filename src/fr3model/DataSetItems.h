#pragma once
// The report's list of data sets in use, written as its nested "Datasets" element.
#include <string>

#include "fr3model/Collection.h"

namespace frx {

class TfrxComponent;

class TfrxDataSetItem : public TfrxCollectionItem {
    FRX_CLASS_INFO
public:
    TfrxComponent* DataSet = nullptr;
    std::string DataSetName;
};

class TfrxReportDataSets : public TfrxCollection<TfrxDataSetItem> {};

}  // namespace frx
