/*
 * Registers the published properties of a chart series item: where its data comes from, a data
 * band or data set reference, sort order, top-N settings, x type, six source and value expression
 * pairs, and the X and Y sources and values. The three enumeration tables give the names those
 * Enum rows read and write. The item has no parent class and no creation function.
 */
#include "fr3model/SeriesData.h"

#include "fr3model/DataBand.h"
#include "fr3model/DataSet.h"
#include "fr3model/PropTable.h"

namespace frx {

FRX_ENUM_INFO(kSeriesDataTypeInfo, "dtDBData", "dtBandData", "dtFixedData");
FRX_ENUM_INFO(kSeriesSortOrderInfo, "soNone", "soAscending", "soDescending");
FRX_ENUM_INFO(kSeriesXTypeInfo, "xtText", "xtNumber", "xtDate");

using I = TfrxSeriesItem;
// The InheritedName row has a null setter and is kStoredNever. DataBand and DataSet go through
// their setters, while DataSetName has only an accessor.
const ClassInfo& TfrxSeriesItem::StaticClassInfo() {
    static const PropInfo props[] = {
        // Only items of an inherited report carry it; this system has none.
        Str<&TfrxCollectionItem::InheritedName, nullptr>("InheritedName", kStoredNever),
        Enum<&I::DataType>("DataType", kSeriesDataTypeInfo),
        Ref<&I::DataBand, &I::SetDataBand>("DataBand"),
        Ref<&I::DataSet, &I::SetDataSet>("DataSet"),
        Str<&I::DataSetName>("DataSetName"),
        Enum<&I::SortOrder>("SortOrder", kSeriesSortOrderInfo),
        Int<&I::TopN>("TopN"),
        Str<&I::TopNCaption>("TopNCaption"),
        Enum<&I::XType>("XType", kSeriesXTypeInfo),
        Str<&I::Source1>("Source1"),
        Str<&I::Source2>("Source2"),
        Str<&I::Source3>("Source3"),
        Str<&I::Source4>("Source4"),
        Str<&I::Source5>("Source5"),
        Str<&I::Source6>("Source6"),
        Str<&I::Values1>("Values1"),
        Str<&I::Values2>("Values2"),
        Str<&I::Values3>("Values3"),
        Str<&I::Values4>("Values4"),
        Str<&I::Values5>("Values5"),
        Str<&I::Values6>("Values6"),
        Str<&I::XSource>("XSource"),
        Str<&I::YSource>("YSource"),
        Str<&I::XValues>("XValues"),
        Str<&I::YValues>("YValues"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxSeriesItem", nullptr, props);
    return info;
}

}  // namespace frx
