#pragma once
// The names of a report's descendants, ignoring ASCII case, and per name stem the
// numbers taken by names of the form stem + N: look-ups, duplicate checks and
// generated names cost the same however large the report grows.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace frx {

class TfrxComponent;

class TfrxNameIndex {
public:
    void Add(TfrxComponent& component);
    void Remove(const TfrxComponent& component);
    void Clear();
    bool Empty() const { return FCount == 0; }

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
    // Open addressing with linear probing over the names' hashes: a look-up
    // reads one run of slots, and a component's name only where the hash
    // matches. A slot without component is free (Hash 0) or was emptied by a
    // removal (Hash 1), which look-ups pass over.
    struct Slot {
        std::size_t Hash = 0;
        TfrxComponent* Component = nullptr;
        bool Free() const { return !Component && Hash == 0; }
    };
    void Count(std::string_view name, bool add);
    void MakeRoomForOne();
    void Place(std::size_t hash, TfrxComponent* component);

    std::vector<Slot> FSlots;  // a power of two in size, at most half used
    std::size_t FCount = 0;    // slots holding a component
    std::size_t FUsed = 0;     // slots holding a component or emptied by a removal
    std::unordered_map<std::string, Numbers> FNumbers;  // upper-case stem
};

}  // namespace frx
