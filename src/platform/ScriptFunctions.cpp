/*
 * Keeps the registered script functions in a list, in order of first registration, each keyed by
 * the name parsed from its declaration. Lookups and replacements compare names ignoring ASCII
 * case, so "Total" and "TOTAL" are one function.
 */
#include "platform/ScriptFunctions.h"

#include <algorithm>
#include <stdexcept>

#include "platform/TextUtil.h"

namespace frx {

namespace {

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Accepts either keyword in any case after leading spaces, followed by at least one space. For
// example, " Function Total: Variant" gives "Total": the name ends at the first character that is
// not a letter, digit or underscore.
std::string DeclaredName(std::string_view declaration) {
    for (std::string_view keyword : {"function", "procedure"}) {
        std::string_view rest = declaration;
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        // The size test keeps the index just after the keyword in range.
        if (rest.size() <= keyword.size() || !SameTextAscii(rest.substr(0, keyword.size()), keyword) ||
            rest[keyword.size()] != ' ')
            continue;
        rest.remove_prefix(keyword.size());
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        std::size_t end = 0;
        while (end < rest.size() && IsNameChar(rest[end])) ++end;
        if (end > 0) return std::string(rest.substr(0, end));
    }
    throw std::invalid_argument("No function name in \"" + std::string(declaration) + "\"");
}

}  // namespace

void ScriptFunctionRegistry::AddMethod(std::string declaration, ScriptFunction call, std::string category,
                                       std::string description) {
    // The members of a braced list are initialised in order, so the name is taken from the
    // declaration before the declaration is moved.
    ScriptFunctionEntry entry{DeclaredName(declaration), std::move(declaration), std::move(category),
                              std::move(description), std::move(call)};
    const auto it = std::find_if(FEntries.begin(), FEntries.end(),
                                 [&](const ScriptFunctionEntry& e) { return SameTextAscii(e.Name, entry.Name); });
    if (it != FEntries.end())
        *it = std::move(entry);
    else
        FEntries.push_back(std::move(entry));
}

const ScriptFunctionEntry* ScriptFunctionRegistry::Find(std::string_view name) const {
    const auto it = std::find_if(FEntries.begin(), FEntries.end(),
                                 [&](const ScriptFunctionEntry& e) { return SameTextAscii(e.Name, name); });
    return it != FEntries.end() ? &*it : nullptr;
}

}  // namespace frx
