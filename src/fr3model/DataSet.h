#pragma once
// Data components: dialog components (data sets and databases) and the
// process-wide registry behind the look-up of data sets by name.
#include <string>
#include <string_view>

#include "fr3model/ReportComponent.h"
#include "platform/Value.h"

namespace frx {

class TfrxReport;

// Data sets and databases: a fixed 28 x 28 size, and a position written as the
// defined properties "pLeft" and "pTop". Bands, views, pages, other data sets
// and the report refer to them by pointer; a destroyed one clears those
// references in the report it belongs to (frxClearReferencesTo).
class TfrxDialogComponent : public TfrxReportComponent {
    FRX_CLASS_INFO
public:
    explicit TfrxDialogComponent(TfrxComponent* owner);
    ~TfrxDialogComponent() override;

    // "pLeft" and "pTop": the position in whole pixels, kept as defined data
    // while the component sits in a report.
    std::int64_t DataLeft() const;
    void SetDataLeft(std::int64_t v) { SetLeft(static_cast<double>(v)); }
    std::int64_t DataTop() const;
    void SetDataTop(std::int64_t v) { SetTop(static_cast<double>(v)); }
    bool IsInReport() const { return Report() != nullptr; }
};

// The kinds of field value a running report tells apart.
enum class TfrxFieldType { fftNumeric, fftString, fftBoolean, fftDateTime };

enum class TfrxRangeBegin { rbFirst, rbCurrent };
enum class TfrxRangeEnd { reLast, reCurrent, reCount };

// Every data set enters the process-wide registry on construction and leaves it
// on destruction. Reports on other threads search the registry, so the user
// name is only changed under the registry's lock.
class TfrxDataSet : public TfrxDialogComponent {
    FRX_CLASS_INFO
public:
    explicit TfrxDataSet(TfrxComponent* owner);
    ~TfrxDataSet() override;

    // A data set without a user name takes its component name as one.
    void SetName(std::string value) override;

    bool Enabled = true;
    TfrxRangeBegin RangeBegin = TfrxRangeBegin::rbFirst;
    TfrxRangeEnd RangeEnd = TfrxRangeEnd::reLast;
    int RangeEndCount = 0;

    // The name under which bands, views and expressions refer to the data set.
    const std::string& UserName() const { return FUserName; }
    // Throws std::invalid_argument, keeping the old name, for a blank one.
    void SetUserName(std::string value);

    // At run time: the current record's value of a field, and the field's
    // kind. A data set without records of its own has only null values.
    virtual TValue Value(std::string_view field) const;
    virtual TfrxFieldType FieldType(std::string_view field) const;

private:
    friend TfrxDataSet* frxFindDataSet(const TfrxReport* report, TfrxDataSet* current, std::string_view name);
    void StoreUserName(std::string value);

    std::string FUserName;
    // The report that owned the data set when it was created; fixed, so that
    // look-ups from other threads can compare it without touching the tree.
    const TfrxComponent* FOwningReport;
};

// Looks a data set up by user name for a component of `report`: an empty name
// gives none; without a report, `current`; otherwise the first registered data
// set with that name (ASCII case-insensitive) that no other report owns, or
// `current` when none matches.
TfrxDataSet* frxFindDataSet(const TfrxReport* report, TfrxDataSet* current, std::string_view name);
// The same for a component, which asks for the report it belongs to.
TfrxDataSet* frxFindDataSet(const TfrxComponent& asking, TfrxDataSet* current, std::string_view name);

}  // namespace frx
