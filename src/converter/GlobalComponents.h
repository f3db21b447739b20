#pragma once
// The application around the converter: its forms and data modules with the
// components they own, and its FR3 data sets. FR2 expressions name data set
// components of the application; the converter asks this interface about them.
// Without an application every look-up finds nothing.
#include <string>
#include <string_view>
#include <vector>

namespace frx {

struct ConvertOptions;
class TDataAccessDataSet;
class TfrxComponent;
class TfrxDataSet;
class TfrxReport;

class GlobalComponents {
public:
    virtual ~GlobalComponents() = default;

    // The form or data module that holds `report`: where names without a dot are
    // looked up. None for a report nobody holds.
    virtual TfrxComponent* ReportOwner(const TfrxReport& report) const = 0;
    // The form or data module registered under `name` (case-insensitive), or none.
    virtual TfrxComponent* FindGlobalComponent(std::string_view name) const = 0;
    // The component named `name` (case-insensitive) that `owner` owns, or none.
    virtual TfrxComponent* FindOwnedComponent(const TfrxComponent& owner, std::string_view name) const = 0;
    // The field names of one of the application's data sets; may throw when the
    // data set cannot give them.
    virtual std::vector<std::string> FieldNames(const TDataAccessDataSet& dataSet) const = 0;
    // The application's FR3 data sets, in list order.
    virtual std::vector<TfrxDataSet*> DataSets() const = 0;
};

// No application: nothing is found, no data set is listed.
class NoGlobalComponents final : public GlobalComponents {
public:
    TfrxComponent* ReportOwner(const TfrxReport&) const override { return nullptr; }
    TfrxComponent* FindGlobalComponent(std::string_view) const override { return nullptr; }
    TfrxComponent* FindOwnedComponent(const TfrxComponent&, std::string_view) const override { return nullptr; }
    std::vector<std::string> FieldNames(const TDataAccessDataSet&) const override { return {}; }
    std::vector<TfrxDataSet*> DataSets() const override { return {}; }
};

// The options' application, or the empty one when they name none.
const GlobalComponents& GlobalsOf(const ConvertOptions& options);

}  // namespace frx
