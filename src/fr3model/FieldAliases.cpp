#include "fr3model/FieldAliases.h"

#include <optional>

#include "fr3model/DBDataSet.h"
#include "platform/TextUtil.h"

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

// The other side of the first alias line whose side `from` matches `text`;
// `text` itself when none does.
std::string Translate(const TfrxDataSet& dataSet, std::string_view text, std::string_view AliasLine::*from,
                      std::string_view AliasLine::*to) {
    if (const auto* db = frxCast<TfrxCustomDBDataSet>(&dataSet))
        for (const std::string& line : db->FieldAliases.Lines)
            if (const auto a = Split(line); a && SameTextAscii((*a).*from, text)) return std::string((*a).*to);
    return std::string(text);
}

}  // namespace

std::string frxFieldAlias(const TfrxDataSet& dataSet, std::string_view fieldName) {
    return Translate(dataSet, fieldName, &AliasLine::Field, &AliasLine::Alias);
}

std::string frxFieldOfAlias(const TfrxDataSet& dataSet, std::string_view alias) {
    return Translate(dataSet, alias, &AliasLine::Alias, &AliasLine::Field);
}

}  // namespace frx
