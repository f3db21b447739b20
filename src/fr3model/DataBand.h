#pragma once
// Bands printed once per record of a data set, or a fixed number of times.
#include <string>

#include "fr3model/Band.h"
#include "fr3model/DataSetLink.h"

namespace frx {

class TfrxDataSet;

// What a data band without a data set prints from: RecordCount empty records.
struct TfrxVirtualDataSource {
    int RecordCount = 0;
};

class TfrxDataBand : public TfrxBand {
    FRX_CLASS_INFO
public:
    using TfrxBand::TfrxBand;
    // Chart series that take their values from the band lose it.
    ~TfrxDataBand() override;

    TfrxDataSet* DataSet() const { return FDataSet.DataSet(); }
    void SetDataSet(TfrxDataSet* value) { FDataSet.SetDataSet(value); }
    std::string DataSetName() const { return FDataSet.Name(); }
    void SetDataSetName(std::string value) { FDataSet.SetName(Report(), std::move(value)); }

    int RowCount() const { return FVirtualDataSource.RecordCount; }
    void SetRowCount(int value) { FVirtualDataSource.RecordCount = value; }
    const TfrxVirtualDataSource& VirtualDataSource() const { return FVirtualDataSource; }

    int Columns = 0;
    double ColumnWidth = 0;
    double ColumnGap = 0;
    bool FooterAfterEach = false;
    std::string Filter;
    bool KeepFooter = false;
    bool KeepHeader = false;
    bool PrintIfDetailEmpty = false;
    std::string OnMasterDetail;

private:
    TfrxDataSetLink FDataSet;
    TfrxVirtualDataSource FVirtualDataSource;
};

// The three nesting levels the engine knows, by class alone.
class TfrxMasterData : public TfrxDataBand {
    FRX_CLASS_INFO
public:
    using TfrxDataBand::TfrxDataBand;
};

class TfrxDetailData : public TfrxDataBand {
    FRX_CLASS_INFO
public:
    using TfrxDataBand::TfrxDataBand;
};

class TfrxSubdetailData : public TfrxDataBand {
    FRX_CLASS_INFO
public:
    using TfrxDataBand::TfrxDataBand;
};

// Deeper levels; the conversion never creates them.
class TfrxDataBand4 : public TfrxDataBand {
    FRX_CLASS_INFO
public:
    using TfrxDataBand::TfrxDataBand;
};

class TfrxDataBand5 : public TfrxDataBand {
    FRX_CLASS_INFO
public:
    using TfrxDataBand::TfrxDataBand;
};

class TfrxDataBand6 : public TfrxDataBand {
    FRX_CLASS_INFO
public:
    using TfrxDataBand::TfrxDataBand;
};

}  // namespace frx
