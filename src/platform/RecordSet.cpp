/*
 * A TField holds only a reference to its TRecordSet and asks it for the current record's value.
 * TMemoryRecordSet stores rows of values by field position, with a current row index that Open
 * resets and Next advances.
 */
#include "platform/RecordSet.h"

#include <algorithm>
#include <stdexcept>

#include "platform/TextUtil.h"

namespace frx {

TValue TField::Value() const { return FDataSet.FieldValue(*this); }

std::string TField::DisplayText() const { return OnGetText ? OnGetText(*this) : Value().ToText(); }

TField& TMemoryRecordSet::AddField(std::string name, TFieldType type) {
    return *FFields.emplace_back(std::make_unique<TField>(*this, std::move(name), type));
}

void TMemoryRecordSet::AppendRecord(std::vector<TValue> values) {
    // Pads a short row with nulls and drops any values beyond the field count.
    values.resize(FFields.size(), TValue(TNull{}));
    FRecords.push_back(std::move(values));
}

void TMemoryRecordSet::Open() {
    FActive = true;
    FRecNo = 0;
}

TField* TMemoryRecordSet::FindField(std::string_view name) const {
    const auto it = std::find_if(FFields.begin(), FFields.end(),
                                 [&](const auto& field) { return SameTextAscii(field->FieldName(), name); });
    return it != FFields.end() ? it->get() : nullptr;
}

TValue TMemoryRecordSet::FieldValue(const TField& field) const {
    if (!FActive) throw std::runtime_error("Cannot perform this operation on a closed dataset");
    // The field is looked up by address, so a field of another data set gives null.
    const auto it = std::find_if(FFields.begin(), FFields.end(), [&](const auto& f) { return f.get() == &field; });
    if (it == FFields.end() || Eof()) return TNull{};
    const std::size_t column = static_cast<std::size_t>(it - FFields.begin());
    const auto& record = FRecords[FRecNo];
    // Rows appended before a field was added are shorter than the field list, and they give null
    // for that field.
    return column < record.size() ? record[column] : TValue(TNull{});
}

}  // namespace frx
