/*
 * Resolves a dotted path of up to three names to a component. A single name is looked up among the
 * components owned by the scope's root. Two or three names start at a global component and go down
 * by ownership. A name missing on the way gives null, and any error raised by a look-up becomes
 * EClassNotFound.
 */
#include "converter/ComponentPath.h"

#include <string>

namespace frx {

namespace {

TfrxComponent* FindOwned(const GlobalComponents& globals, const TfrxComponent* owner, std::string_view name) {
    if (!owner || name.empty()) return nullptr;
    return globals.FindOwnedComponent(*owner, name);
}

TfrxComponent* FindOnPath(const NameScope& scope, std::string_view path) {
    const std::size_t dot = path.find('.');
    if (dot == std::string_view::npos) return FindOwned(scope.Globals, scope.Root, path);

    const std::string_view first = path.substr(0, dot);
    const std::string_view rest = path.substr(dot + 1);
    TfrxComponent* global = first.empty() ? nullptr : scope.Globals.FindGlobalComponent(first);
    if (!global) return nullptr;
    const std::size_t secondDot = rest.find('.');
    if (secondDot == std::string_view::npos) return FindOwned(scope.Globals, global, rest);
    // An empty or unknown middle name gives a null middle, and FindOwned then returns null, so
    // "G..X" finds nothing.
    TfrxComponent* middle = FindOwned(scope.Globals, global, rest.substr(0, secondDot));
    return FindOwned(scope.Globals, middle, rest.substr(secondDot + 1));
}

}  // namespace

TfrxComponent* FindComponentByPath(const NameScope& scope, std::string_view path) {
    try {
        return FindOnPath(scope, path);
    } catch (...) {
        throw EClassNotFound("Missing " + std::string(path));
    }
}

}  // namespace frx
