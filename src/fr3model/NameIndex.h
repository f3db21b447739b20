#pragma once
// The names of a report's descendants, ignoring ASCII case, and per name stem the
// numbers taken by names of the form stem + N: look-ups, duplicate checks and
// generated names cost the same however large the report grows.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/TextUtil.h"

namespace frx {

class TfrxComponent;

class TfrxNameIndex {
public:
    void Add(TfrxComponent& component);
    void Remove(const TfrxComponent& component);
    void Clear();
    bool Empty() const { return FByName.empty(); }

    // The component of that name when exactly one has it; `count` tells how many do.
    // Nameless components are not indexed.
    TfrxComponent* Find(std::string_view name, std::size_t& count) const;
    // The first N >= 1 for which no name is `stem` followed by N in decimal
    // (no leading zero, ignoring ASCII case).
    std::size_t FirstFreeNumber(std::string_view stem) const;

private:
    struct Numbers {
        std::unordered_map<std::size_t, std::size_t> Taken;  // number -> how many names spell it
        std::size_t FirstFree = 1;
    };
    void Count(std::string_view name, bool add);

    // Not noexcept: the table then keeps each hash beside its key, so growing
    // it and searching a bucket never read the names in the components.
    struct CaseBlindHash {
        std::size_t operator()(std::string_view s) const { return HashTextAscii(s); }
    };
    struct CaseBlindEqual {
        bool operator()(std::string_view a, std::string_view b) const noexcept { return SameTextAscii(a, b); }
    };
    // Keys view each component's own name, which is taken out before a rename
    // and put back after: no copy of every name.
    std::unordered_multimap<std::string_view, TfrxComponent*, CaseBlindHash, CaseBlindEqual> FByName;
    std::unordered_map<std::string, Numbers> FNumbers;             // upper-case stem
};

}  // namespace frx
