/*
 * Keeps the registered grammars in one list behind a mutex. Registering overwrites the entry of
 * the same language in place, restoring removes it, and finding copies it out under the lock, so a
 * caller's grammar does not change with later registrations.
 */
#include "platform/ScriptGrammar.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/TextUtil.h"

namespace frx {

namespace {

struct Registry {
    std::mutex Lock;
    std::vector<ScriptGrammar> Grammars;

    auto Find(std::string_view language) {
        return std::find_if(Grammars.begin(), Grammars.end(),
                            [&](const ScriptGrammar& g) { return SameTextAscii(g.Language, language); });
    }
};

// Never destroyed: scripts prepared during the process's shutdown still find it.
Registry& Registered() {
    static auto* registry = new Registry();
    return *registry;
}

}  // namespace

ScriptGrammar BuiltInGrammar(std::string_view language) {
    ScriptGrammar grammar;
    // Only the language name is set, spelled as the caller gave it; every other setting keeps its
    // default.
    grammar.Language = std::string(language);
    return grammar;
}

void RegisterScriptGrammar(ScriptGrammar grammar) {
    Registry& registry = Registered();
    std::lock_guard lock(registry.Lock);
    const auto it = registry.Find(grammar.Language);
    if (it != registry.Grammars.end())
        *it = std::move(grammar);
    else
        registry.Grammars.push_back(std::move(grammar));
}

void RestoreBuiltInGrammar(std::string_view language) {
    Registry& registry = Registered();
    std::lock_guard lock(registry.Lock);
    const auto it = registry.Find(language);
    // With the entry gone, FindScriptGrammar falls back to the built-in grammar.
    if (it != registry.Grammars.end()) registry.Grammars.erase(it);
}

ScriptGrammar FindScriptGrammar(std::string_view language) {
    Registry& registry = Registered();
    std::lock_guard lock(registry.Lock);
    const auto it = registry.Find(language);
    return it != registry.Grammars.end() ? *it : BuiltInGrammar(language);
}

}  // namespace frx
