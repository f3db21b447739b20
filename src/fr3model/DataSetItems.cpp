/*
 * Implements the report's list of data sets in use. Items can be added for a data set or inserted
 * at a position. They can be found by data set name, ignoring ASCII case, and every item that
 * refers to a given data set can be removed.
 */
#include "fr3model/DataSetItems.h"

#include "fr3model/DataSet.h"
#include "fr3model/PropTable.h"
#include "platform/TextUtil.h"

namespace frx {

using I = TfrxDataSetItem;
const ClassInfo& TfrxDataSetItem::StaticClassInfo() {
    static const PropInfo props[] = {
        Ref<&I::DataSet, &I::SetDataSet>("DataSet"),
        Str<&I::DataSetName, &I::SetDataSetName>("DataSetName"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxDataSetItem", nullptr, props);
    return info;
}

TfrxDataSetItem& TfrxReportDataSets::Add() { return Attach(TfrxCollection::Add()); }

TfrxDataSetItem& TfrxReportDataSets::Add(TfrxDataSet* dataSet) {
    TfrxDataSetItem& item = Add();
    item.SetDataSet(dataSet);
    return item;
}

TfrxDataSetItem& TfrxReportDataSets::Insert(std::size_t index) { return Attach(TfrxCollection::Insert(index)); }

TfrxDataSetItem* TfrxReportDataSets::Find(std::string_view dataSetName) {
    for (auto& item : *this)
        if (SameTextAscii(item->DataSetName(), dataSetName)) return item.get();
    return nullptr;
}

void TfrxReportDataSets::Remove(const TfrxComponent* dataSet) {
    // Walks from the end, so deleting an item does not shift the indices still to be visited.
    // Every matching item is removed, not just the first.
    for (std::size_t i = Count(); i-- > 0;)
        if (static_cast<const TfrxComponent*>((*this)[i].DataSet()) == dataSet) Delete(i);
}

}  // namespace frx
