#pragma once
// A component's link to a data set of its report: the data set itself, or only
// the user name when no data set carries it (yet).
#include <string>

namespace frx {

class TfrxDataSet;
class TfrxReport;

class TfrxDataSetLink {
public:
    TfrxDataSet* DataSet() const { return FDataSet; }
    // Also takes the data set's user name (empty for none).
    void SetDataSet(TfrxDataSet* value);

    // The data set's user name when there is a data set, else the stored name.
    std::string Name() const;
    // Stores the name and looks the data set up for a component of `report`
    // (frxFindDataSet); when nothing matches, the earlier data set stays.
    void SetName(const TfrxReport* report, std::string value);

private:
    TfrxDataSet* FDataSet = nullptr;
    std::string FName;
};

}  // namespace frx
