#pragma once
// The report's list of data sets in use, written as its nested "Datasets" element.
#include <string>
#include <string_view>

#include "fr3model/Collection.h"
#include "fr3model/DataSetLink.h"

namespace frx {

class TfrxComponent;
class TfrxDataSet;
class TfrxReport;
class TfrxReportDataSets;

class TfrxDataSetItem : public TfrxCollectionItem {
    FRX_CLASS_INFO
public:
    TfrxDataSet* DataSet() const { return FDataSet.DataSet(); }
    // Also takes the data set's user name (empty for none).
    void SetDataSet(TfrxDataSet* value) { FDataSet.SetDataSet(value); }
    // The data set's user name when there is a data set, else the stored name.
    std::string DataSetName() const { return FDataSet.Name(); }
    // Looks the data set up by name for the list's report; an empty name clears
    // the reference, a name that matches nothing keeps it.
    void SetDataSetName(std::string value) { FDataSet.SetName(FReport, std::move(value)); }

private:
    friend class TfrxReportDataSets;
    const TfrxReport* FReport = nullptr;  // the report whose list holds the entry
    TfrxDataSetLink FDataSet;
};

// Entries made through the list belong to the list's report, which their
// look-ups by name ask for.
class TfrxReportDataSets : public TfrxCollection<TfrxDataSetItem> {
public:
    explicit TfrxReportDataSets(const TfrxReport* report) : FReport(report) {}
    TfrxReportDataSets(const TfrxReportDataSets&) = delete;
    TfrxReportDataSets& operator=(const TfrxReportDataSets&) = delete;

    TfrxCollectionItem& AddItem() override { return Add(); }
    TfrxDataSetItem& Add();
    // A new entry for `dataSet`.
    TfrxDataSetItem& Add(TfrxDataSet* dataSet);
    TfrxDataSetItem& Insert(std::size_t index);

    // The first entry whose data set name matches (ASCII case-insensitive), or none.
    TfrxDataSetItem* Find(std::string_view dataSetName);
    // Drops every entry that refers to `dataSet`, compared by address only (it
    // may be in the middle of its destruction).
    void Remove(const TfrxComponent* dataSet);

private:
    TfrxDataSetItem& Attach(TfrxDataSetItem& item) {
        item.FReport = FReport;
        return item;
    }

    const TfrxReport* FReport;
};

}  // namespace frx
