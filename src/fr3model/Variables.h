#pragma once
// The report's variables. A category is an entry whose name begins with one blank;
// the variables of a category are the entries that follow it up to the next one.
#include <string>
#include <string_view>
#include <vector>

#include "fr3model/Collection.h"
#include "fr3model/Variant.h"

namespace frx {

class TfrxVariable : public TfrxCollectionItem {
    FRX_CLASS_INFO
public:
    std::string Name;
    TVariant Value;

    std::string GetInheritedName() const { return {}; }
    void SetInheritedName(std::string) {}
};

class TfrxVariables : public TfrxCollection<TfrxVariable> {
public:
    // Position of the first variable of that name (case-insensitive), or -1.
    int IndexOf(std::string_view name) const;
    // The value of that variable, or an empty variant.
    TVariant GetVariable(std::string_view name) const;
    // Replaces the value of the first variable of that name, or appends one.
    void SetVariable(std::string_view name, TVariant value);
    void AddVariable(std::string_view category, std::string_view name, TVariant value);
    std::vector<std::string> GetCategoriesList() const;
    std::vector<std::string> GetVariablesList(std::string_view category) const;
    void DeleteCategory(std::string_view category);
    void DeleteVariable(std::string_view name);

private:
    int IndexOfCategory(std::string_view category) const;
    // Index just past the variables of the category that starts at `categoryIndex`.
    std::size_t CategoryEnd(std::size_t categoryIndex) const;
};

}  // namespace frx
