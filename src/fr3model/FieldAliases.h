#pragma once
// Translation between field names and the aliases a data set gives them (lines
// "field=alias" of a database data set's FieldAliases). Other data sets have none.
#include <string>
#include <string_view>

namespace frx {

class TfrxDataSet;

// The alias of a field; the field name itself when it has none.
std::string frxFieldAlias(const TfrxDataSet& dataSet, std::string_view fieldName);
// The field an alias stands for; the alias itself when no field has it.
std::string frxFieldOfAlias(const TfrxDataSet& dataSet, std::string_view alias);

}  // namespace frx
