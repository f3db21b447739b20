#pragma once
// The functions a report's script can call besides its own procedures. Each
// is registered with its Pascal declaration ("function Total: Variant"), a
// category and a description, and carried out by a host callback that gets
// the called name and the arguments.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace frx {

using ScriptFunction = std::function<TValue(std::string_view name, std::span<const TValue> args)>;

struct ScriptFunctionEntry {
    std::string Name;
    std::string Declaration;
    std::string Category;
    std::string Description;
    ScriptFunction Call;
};

class ScriptFunctionRegistry {
public:
    // Takes the name from the declaration ("function Name…" or "procedure
    // Name…"); throws std::invalid_argument when it holds none. A name
    // registered again replaces its earlier entry.
    void AddMethod(std::string declaration, ScriptFunction call, std::string category = {},
                   std::string description = {});
    // The entry of that name (ASCII case-insensitive), or none.
    const ScriptFunctionEntry* Find(std::string_view name) const;
    const std::vector<ScriptFunctionEntry>& Entries() const { return FEntries; }
    void Clear() { FEntries.clear(); }

private:
    std::vector<ScriptFunctionEntry> FEntries;
};

}  // namespace frx
