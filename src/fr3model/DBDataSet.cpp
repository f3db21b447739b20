/*
 * Registers the properties of both layers over platform data sets and reads field values for a
 * running report. TfrxDBDataset reads from its data source's data set or from its own DataSet;
 * each setter clears the other, so only one of them is set. Value and FieldType go through
 * FindRecordField and fall back to the base class when there are no records.
 */
#include "fr3model/DBDataSet.h"

#include <stdexcept>

#include "fr3model/DataAccess.h"
#include "fr3model/PropTable.h"

namespace frx {

using C = TfrxCustomDBDataSet;
const ClassInfo& TfrxCustomDBDataSet::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&C::CloseDataSource>("CloseDataSource"),
        Strings<&C::FieldAliases>("FieldAliases"),
        Bool<&C::OpenDataSource>("OpenDataSource", true),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxCustomDBDataSet", &TfrxDataSet::StaticClassInfo(), props);
    return info;
}

using D = TfrxDBDataset;
const ClassInfo& TfrxDBDataset::StaticClassInfo() {
    static const PropInfo props[] = {
        Ref<&D::DataSet, &D::SetDataSet>("DataSet", StoredIf<&D::IsPlatformReferenceStored>()),
        Ref<&D::DataSource, &D::SetDataSource>("DataSource", StoredIf<&D::IsPlatformReferenceStored>()),
        Bool<&D::BCDToCurrency>("BCDToCurrency"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxDBDataset", &TfrxCustomDBDataSet::StaticClassInfo(), props,
                                &CreateComponent<TfrxDBDataset>);
    return info;
}

TField* TfrxDBDataset::FindRecordField(std::string_view field) const {
    // The data source wins when it is set. Its DataSet may still be null, which gives no field,
    // just as an unset reference does.
    const TDataAccessDataSet* dataSet = FDataSource ? FDataSource->DataSet : FDataSet;
    if (!dataSet || !dataSet->Records) return nullptr;
    TField* found = dataSet->Records->FindField(field);
    // Having records that lack the field is an error. Having no records at all returns null, so
    // the caller falls back instead.
    if (!found) throw std::runtime_error("Field \"" + std::string(field) + "\" not found");
    return found;
}

TValue TfrxDBDataset::Value(std::string_view field) const {
    TField* found = FindRecordField(field);
    if (!found) return TfrxCustomDBDataSet::Value(field);
    // The data set that owns the field is opened before its value is read.
    if (!found->DataSet().Active()) found->DataSet().Open();
    return found->Value();
}

TfrxFieldType TfrxDBDataset::FieldType(std::string_view field) const {
    const TField* found = FindRecordField(field);
    if (!found) return TfrxCustomDBDataSet::FieldType(field);
    // All date and time kinds become one date-time kind, and the integer, float, currency and BCD
    // kinds become numeric; for example, ftWord gives fftNumeric. Any kind not listed gives
    // fftString.
    switch (found->DataType()) {
        case TFieldType::ftBoolean:
            return TfrxFieldType::fftBoolean;
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
            return TfrxFieldType::fftDateTime;
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftWord:
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
        case TFieldType::ftBCD:
        case TFieldType::ftLargeint:
            return TfrxFieldType::fftNumeric;
        default:
            return TfrxFieldType::fftString;
    }
}

void TfrxDBDataset::SetDataSet(TDataAccessDataSet* value) {
    FDataSet = value;
    FDataSource = nullptr;
}

void TfrxDBDataset::SetDataSource(TDataAccessSource* value) {
    FDataSource = value;
    FDataSet = nullptr;
}

}  // namespace frx
