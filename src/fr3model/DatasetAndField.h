#pragma once
// Splitting an FR3 field reference `UserName."Field"` into the report's data
// set and the field name.
#include <string>
#include <string_view>

namespace frx {

class TfrxDataSet;
class TfrxReport;

struct DatasetAndField {
    TfrxDataSet* DataSet = nullptr;  // none when the report uses no data set of that user name
    std::string Field;               // empty when the text is no field reference
};

// The text before the first `."` names a data set of the report's DataSets
// (first match, ASCII case-insensitive); the field is the text after it less
// its last character (the closing quote).
DatasetAndField GetDatasetAndField(const TfrxReport& report, std::string_view text);

}  // namespace frx
