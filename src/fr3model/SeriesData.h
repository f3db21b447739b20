#pragma once
// Where each series of a chart takes its values from: one item per series, in
// series order.
#include <string>

#include "fr3model/Collection.h"

namespace frx {

class TfrxDataBand;
class TfrxDataSet;

enum class TfrxSeriesDataType { dtDBData, dtBandData, dtFixedData };
enum class TfrxSeriesSortOrder { soNone, soAscending, soDescending };
enum class TfrxSeriesXType { xtText, xtNumber, xtDate };

class TfrxSeriesItem : public TfrxCollectionItem {
    FRX_CLASS_INFO
public:
    TfrxSeriesDataType DataType = TfrxSeriesDataType::dtDBData;
    std::string DataSetName;
    TfrxSeriesSortOrder SortOrder = TfrxSeriesSortOrder::soNone;
    int TopN = 0;
    std::string TopNCaption;  // the entry that sums up the values past the first TopN
    TfrxSeriesXType XType = TfrxSeriesXType::xtText;
    std::string Source1, Source2, Source3, Source4, Source5, Source6;  // value expressions
    std::string Values1, Values2, Values3, Values4, Values5, Values6;  // fixed values
    std::string XSource;
    std::string YSource;
    std::string XValues;
    std::string YValues;

    TfrxDataBand* DataBand() const { return FDataBand; }
    void SetDataBand(TfrxDataBand* v) { FDataBand = v; }
    TfrxDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TfrxDataSet* v) { FDataSet = v; }

private:
    TfrxDataBand* FDataBand = nullptr;
    TfrxDataSet* FDataSet = nullptr;
};

class TfrxSeriesData : public TfrxCollection<TfrxSeriesItem> {};

}  // namespace frx
