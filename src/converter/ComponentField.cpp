#include "converter/ComponentField.h"

#include <algorithm>
#include <vector>

#include "converter/ComponentPath.h"
#include "fr3model/DataAccess.h"
#include "platform/TextUtil.h"

namespace frx {

std::string_view StripDoubleQuotes(std::string_view name) {
    if (name.size() >= 3 && name.front() == '"' && name.back() == '"') return name.substr(1, name.size() - 2);
    return name;
}

std::string CheckFieldName(const GlobalComponents& globals, const TfrxComponent* component, std::string_view name) {
    const auto* dataSet = frxCast<TDataAccessDataSet>(component);
    if (!dataSet) return {};
    std::vector<std::string> fields;
    try {
        fields = globals.FieldNames(*dataSet);
    } catch (...) {
        // A data set that cannot be opened simply has no fields to match.
    }
    const bool known = std::any_of(fields.begin(), fields.end(),
                                   [&](const std::string& field) { return SameTextAscii(field, name); });
    return known ? std::string(name) : std::string();
}

namespace {

struct NameParts {
    std::vector<std::string_view> Parts;
    std::size_t Dots = 0;
};

// A dot ends a part; a double quote starts the last part, which runs to the end
// of the name, so nothing inside or after the quotes is split.
NameParts SplitName(std::string_view name) {
    NameParts out;
    std::size_t partStart = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '.') {
            out.Parts.push_back(name.substr(partStart, i - partStart));
            ++out.Dots;
            partStart = i + 1;
        } else if (name[i] == '"') {
            out.Parts.push_back(name.substr(i));
            return out;
        }
    }
    if (partStart < name.size()) out.Parts.push_back(name.substr(partStart));
    return out;
}

}  // namespace

std::string ResolveComponentField(const NameScope& scope, std::string_view name, TfrxComponent*& component) {
    const NameParts split = SplitName(name);
    if (split.Dots == 0) return CheckFieldName(scope.Globals, component, StripDoubleQuotes(name));

    component = nullptr;
    constexpr std::size_t kMaxComponentNames = 3;
    if (split.Dots > kMaxComponentNames || split.Parts.size() != split.Dots + 1) return {};
    std::string path(split.Parts[0]);
    for (std::size_t i = 1; i < split.Dots; ++i) path.append(".").append(split.Parts[i]);
    component = FindComponentByPath(scope, path);
    return CheckFieldName(scope.Globals, component, StripDoubleQuotes(split.Parts[split.Dots]));
}

}  // namespace frx
