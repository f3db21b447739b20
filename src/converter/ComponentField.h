#pragma once
// Resolving an FR2 name such as `Table1."Amount"` into a data set component
// and one of its fields.
#include <string>
#include <string_view>

#include "converter/NameScope.h"

namespace frx {

// The text between the double quotes when the name is quoted ("x" gives x);
// otherwise the name unchanged.
std::string_view StripDoubleQuotes(std::string_view name);

// `name` when `component` is a data set that has a field of that name
// (case-insensitive); otherwise empty. Never throws: a data set that cannot
// list its fields has none.
std::string CheckFieldName(const GlobalComponents& globals, const TfrxComponent* component, std::string_view name);

// Splits `name` into one to three component names and a field name, and finds
// them: "Component.Field", "Global.Component.Field" or
// "Global.Owner.Component.Field", the field optionally in double quotes (dots
// inside or after the quotes do not split). A name without a dot is a field of
// `component` as it comes in. Sets `component` to the component the name
// designates (none when nothing is resolved) and returns the field name, empty
// when there is none. Throws EClassNotFound as FindComponentByPath does.
std::string ResolveComponentField(const NameScope& scope, std::string_view name, TfrxComponent*& component);

}  // namespace frx
