#include "fr3model/DataSetItems.h"

#include "fr3model/DataSet.h"
#include "fr3model/PropTable.h"
#include "fr3model/TextUtil.h"

namespace frx {

using I = TfrxDataSetItem;
const ClassInfo& TfrxDataSetItem::StaticClassInfo() {
    static const PropInfo props[] = {
        Ref<&I::DataSet, &I::SetDataSet>("DataSet"),
        Str<&I::DataSetName, &I::SetDataSetName>("DataSetName"),
    };
    static const ClassInfo info("TfrxDataSetItem", nullptr, props);
    return info;
}

void TfrxDataSetItem::SetDataSet(TfrxDataSet* value) {
    FDataSet = value;
    FDataSetName = value ? value->UserName() : std::string();
}

std::string TfrxDataSetItem::DataSetName() const { return FDataSet ? FDataSet->UserName() : FDataSetName; }

void TfrxDataSetItem::SetDataSetName(std::string value) {
    FDataSet = frxFindDataSet(FReport, FDataSet, value);
    FDataSetName = std::move(value);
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
    for (std::size_t i = Count(); i-- > 0;)
        if (static_cast<const TfrxComponent*>((*this)[i].FDataSet) == dataSet) Delete(i);
}

}  // namespace frx
