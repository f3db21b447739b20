#include "fr3model/FieldAliases.h"

#include <optional>

#include "fr3model/DBDataSet.h"
#include "fr3model/TextUtil.h"

namespace frx {

namespace {

struct AliasLine {
    std::string_view Field;
    std::string_view Alias;
};

// A line without an equals sign or with nothing after it gives no alias.
std::optional<AliasLine> Split(std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || eq + 1 == line.size()) return std::nullopt;
    return AliasLine{line.substr(0, eq), line.substr(eq + 1)};
}

const TStringList* AliasLines(const TfrxDataSet& dataSet) {
    const auto* db = frxCast<TfrxCustomDBDataSet>(&dataSet);
    return db ? &db->FieldAliases : nullptr;
}

}  // namespace

std::string frxFieldAlias(const TfrxDataSet& dataSet, std::string_view fieldName) {
    if (const TStringList* lines = AliasLines(dataSet))
        for (const std::string& line : lines->Lines)
            if (const auto a = Split(line); a && SameTextAscii(a->Field, fieldName)) return std::string(a->Alias);
    return std::string(fieldName);
}

std::string frxFieldOfAlias(const TfrxDataSet& dataSet, std::string_view alias) {
    if (const TStringList* lines = AliasLines(dataSet))
        for (const std::string& line : lines->Lines)
            if (const auto a = Split(line); a && SameTextAscii(a->Alias, alias)) return std::string(a->Field);
    return std::string(alias);
}

}  // namespace frx
