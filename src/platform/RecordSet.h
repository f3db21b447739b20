#pragma once
// The platform's data sets as a running report sees them: fields with a data
// type, the current record's value (null when the record holds none) and an
// optional display-text handler. TMemoryRecordSet keeps its records in memory;
// hosts with real databases implement TRecordSet over them.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FieldType.h"
#include "platform/Value.h"

namespace frx {

class TRecordSet;

class TField {
public:
    TField(TRecordSet& dataSet, std::string name, TFieldType type)
        : FDataSet(dataSet), FName(std::move(name)), FType(type) {}

    TRecordSet& DataSet() const { return FDataSet; }
    const std::string& FieldName() const { return FName; }
    TFieldType DataType() const { return FType; }
    // The current record's value; throws when the data set is closed.
    TValue Value() const;
    // OnGetText's text when a handler is set, else the value as text.
    std::string DisplayText() const;

    std::function<std::string(const TField& sender)> OnGetText;

private:
    TRecordSet& FDataSet;
    std::string FName;
    TFieldType FType;
};

class TRecordSet {
public:
    virtual ~TRecordSet() = default;
    virtual bool Active() const = 0;
    virtual void Open() = 0;
    // The field of that name (ASCII case-insensitive), or none.
    virtual TField* FindField(std::string_view name) const = 0;
    // The current record's value of `field`; null without a current record.
    // Throws std::runtime_error while the data set is closed.
    virtual TValue FieldValue(const TField& field) const = 0;
};

class TMemoryRecordSet final : public TRecordSet {
public:
    TField& AddField(std::string name, TFieldType type);
    // One value per field, in field order; missing ones are null.
    void AppendRecord(std::vector<TValue> values);

    bool Active() const override { return FActive; }
    // Opening moves to the first record.
    void Open() override;
    void Close() { FActive = false; }
    void Next() { ++FRecNo; }
    bool Eof() const { return FRecNo >= FRecords.size(); }

    TField* FindField(std::string_view name) const override;
    TValue FieldValue(const TField& field) const override;

private:
    std::vector<std::unique_ptr<TField>> FFields;
    std::vector<std::vector<TValue>> FRecords;
    std::size_t FRecNo = 0;
    bool FActive = false;
};

}  // namespace frx
