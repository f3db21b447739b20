/*
 * Keeps the report variables as one flat ordered list in which category entries, named with a
 * leading blank, mark where each group begins. Lookups by name go through IndexOf, a linear ASCII
 * case-insensitive scan that stops at the first match. The category functions find a category by
 * prefixing the blank to its name. They treat its variables as the entries up to the next category
 * or the end of the list.
 */
#include "fr3model/Variables.h"

#include "fr3model/PropTable.h"
#include "platform/TextUtil.h"

namespace frx {

const ClassInfo& TfrxVariable::StaticClassInfo() {
    // InheritedName is never stored, and its getter always returns an empty string.
    static const PropInfo props[] = {
        Str<&TfrxVariable::GetInheritedName, &TfrxVariable::SetInheritedName>("InheritedName", kStoredNever),
        Str<&TfrxVariable::Name>("Name"),
        Var<&TfrxVariable::Value>("Value"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxVariable", nullptr, props);
    return info;
}

namespace {
// A single leading blank marks a category, and an empty name never does.
bool IsCategory(const TfrxVariable& v) { return !v.Name.empty() && v.Name[0] == ' '; }
}  // namespace

int TfrxVariables::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < Count(); ++i)
        if (SameTextAscii((*this)[i].Name, name)) return static_cast<int>(i);
    return -1;
}

TVariant TfrxVariables::GetVariable(std::string_view name) const {
    int i = IndexOf(name);
    return i < 0 ? TVariant() : (*this)[static_cast<std::size_t>(i)].Value;
}

void TfrxVariables::SetVariable(std::string_view name, TVariant value) {
    int i = IndexOf(name);
    if (i >= 0) {
        (*this)[static_cast<std::size_t>(i)].Value = std::move(value);
        return;
    }
    // The new variable is appended at the end, so it lands in whatever category comes last, if
    // there is one.
    TfrxVariable& v = Add();
    v.Name = std::string(name);
    v.Value = std::move(value);
}

int TfrxVariables::IndexOfCategory(std::string_view category) const {
    std::string name = " ";
    name += category;
    return IndexOf(name);
}

std::size_t TfrxVariables::CategoryEnd(std::size_t categoryIndex) const {
    std::size_t i = categoryIndex + 1;
    while (i < Count() && !IsCategory((*this)[i])) ++i;
    return i;
}

void TfrxVariables::AddVariable(std::string_view category, std::string_view name, TVariant value) {
    int cat = IndexOfCategory(category);
    if (cat < 0) return;
    // A name found anywhere, even under another category, only has its value replaced and stays
    // where it is.
    if (int existing = IndexOf(name); existing >= 0) {
        (*this)[static_cast<std::size_t>(existing)].Value = std::move(value);
        return;
    }
    // Example: for [" A", "x", " B"], CategoryEnd(0) is 2, so adding z to A gives [" A", "x", "z",
    // " B"].
    TfrxVariable& v = Insert(CategoryEnd(static_cast<std::size_t>(cat)));
    v.Name = std::string(name);
    v.Value = std::move(value);
}

std::vector<std::string> TfrxVariables::GetCategoriesList() const {
    std::vector<std::string> out;
    for (const auto& v : *this)
        if (IsCategory(*v)) out.push_back(Utf16Prefix(std::string_view(v->Name).substr(1), 255));
    return out;
}

std::vector<std::string> TfrxVariables::GetVariablesList(std::string_view category) const {
    std::vector<std::string> out;
    int cat = IndexOfCategory(category);
    if (cat < 0) return out;
    for (std::size_t i = static_cast<std::size_t>(cat) + 1, end = CategoryEnd(static_cast<std::size_t>(cat)); i < end; ++i)
        out.push_back((*this)[i].Name);
    return out;
}

void TfrxVariables::DeleteCategory(std::string_view category) {
    int cat = IndexOfCategory(category);
    if (cat < 0) return;
    // Deleting from the last index down keeps the lower indices valid, and the category entry
    // itself goes last.
    for (std::size_t end = CategoryEnd(static_cast<std::size_t>(cat)); end > static_cast<std::size_t>(cat); --end)
        Delete(end - 1);
}

void TfrxVariables::DeleteVariable(std::string_view name) {
    if (int i = IndexOf(name); i >= 0) Delete(static_cast<std::size_t>(i));
}

}  // namespace frx
