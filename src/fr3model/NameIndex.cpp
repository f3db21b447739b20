/*
 * Indexes components by name in an open-addressing table that ignores ASCII case, and records per
 * name stem which trailing numbers are in use. Add and Remove update both together: a slot is
 * reserved through MakeRoomForOne and Place, and Count tallies the name's number. Remove hashes
 * the component's current name, so a component has to leave the index before it is renamed.
 */
#include "fr3model/NameIndex.h"

#include "fr3model/Component.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

// Names longer than this many digits after the stem are never generated.
constexpr std::size_t kMaxDigits = 18;

struct StemAndNumber {
    std::string_view Stem;
    std::size_t Number = 0;  // 0: the name ends in no generated number
};

// "Memo12" gives stem "Memo" and 12. No trailing digits, a leading zero or more than 18 digits
// give 0, so the name reserves no number and n cannot overflow.
StemAndNumber Split(std::string_view name) {
    std::size_t digitsAt = name.size();
    while (digitsAt > 0 && name[digitsAt - 1] >= '0' && name[digitsAt - 1] <= '9') --digitsAt;
    const std::string_view digits = name.substr(digitsAt);
    if (digits.empty() || digits.front() == '0' || digits.size() > kMaxDigits) return {name, 0};
    std::size_t n = 0;
    for (const char c : digits) n = n * 10 + static_cast<std::size_t>(c - '0');
    return {name.substr(0, digitsAt), n};
}

}  // namespace

void TfrxNameIndex::Place(std::size_t hash, TfrxComponent* component) {
    const std::size_t mask = FSlots.size() - 1;
    std::size_t i = hash & mask;
    while (FSlots[i].Component) i = (i + 1) & mask;
    // A slot emptied by a removal is reused without raising FUsed.
    if (FSlots[i].Free()) ++FUsed;
    FSlots[i] = {hash, component};
    ++FCount;
}

// Used slots, removal markers included, stay at most half the table after one more insert.
// Otherwise it rebuilds at the smallest power of two from 16 that is at least four times the live
// count plus one (7 live components give 32), dropping every marker; an empty table gets 16 here.
void TfrxNameIndex::MakeRoomForOne() {
    if ((FUsed + 1) * 2 <= FSlots.size()) return;
    // Grown, or rebuilt at the same size when removals left the room.
    std::size_t size = 16;
    while (size < (FCount + 1) * 4) size *= 2;
    std::vector<Slot> old(size);
    old.swap(FSlots);
    FCount = FUsed = 0;
    for (const Slot& slot : old)
        if (slot.Component) Place(slot.Hash, slot.Component);
}

void TfrxNameIndex::Add(TfrxComponent& component) {
    // Components are made nameless and named next: none of them is indexed
    // until it has a name.
    if (component.Name().empty()) return;
    MakeRoomForOne();
    Place(HashTextAscii(component.Name()), &component);
    Count(component.Name(), true);
}

void TfrxNameIndex::Remove(const TfrxComponent& component) {
    if (component.Name().empty() || FSlots.empty()) return;
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t i = HashTextAscii(component.Name()) & mask; !FSlots[i].Free(); i = (i + 1) & mask) {
        if (FSlots[i].Component != &component) continue;
        // Hash 1 marks a removal, so later entries of the same probe run stay reachable.
        FSlots[i] = {1, nullptr};
        --FCount;
        Count(component.Name(), false);
        return;
    }
}

void TfrxNameIndex::Clear() {
    FSlots = {};
    FCount = FUsed = 0;
    FNumbers.clear();
}

// Adding bumps the number's tally and moves FirstFree past every taken number: with 1 and 3 taken
// it is 2, and adding 2 moves it to 4. Removal drops the number only when the last name spelling
// it goes, then lowers FirstFree to it.
void TfrxNameIndex::Count(std::string_view name, bool add) {
    const StemAndNumber split = Split(name);
    if (split.Number == 0) return;
    const std::string stem = UpperAscii(split.Stem);
    if (add) {
        Numbers& numbers = FNumbers[stem];
        ++numbers.Taken[split.Number];
        while (numbers.Taken.contains(numbers.FirstFree)) ++numbers.FirstFree;
        return;
    }
    const auto it = FNumbers.find(stem);
    if (it == FNumbers.end()) return;
    Numbers& numbers = it->second;
    const auto taken = numbers.Taken.find(split.Number);
    if (taken == numbers.Taken.end() || --taken->second > 0) return;
    numbers.Taken.erase(taken);
    // A stem left with no numbers is forgotten, so FirstFreeNumber gives 1 for it again.
    if (numbers.Taken.empty()) {
        FNumbers.erase(it);
        return;
    }
    if (split.Number < numbers.FirstFree) numbers.FirstFree = split.Number;
}

TfrxComponent* TfrxNameIndex::Find(std::string_view name, std::size_t& count) const {
    count = 0;
    if (name.empty() || FSlots.empty()) return nullptr;
    TfrxComponent* found = nullptr;
    const std::size_t hash = HashTextAscii(name);
    const std::size_t mask = FSlots.size() - 1;
    // Walks the whole probe run rather than stopping at the first match, so duplicate names are
    // counted.
    for (std::size_t i = hash & mask; !FSlots[i].Free(); i = (i + 1) & mask) {
        const Slot& slot = FSlots[i];
        if (!slot.Component || slot.Hash != hash || !SameTextAscii(slot.Component->Name(), name)) continue;
        ++count;
        found = slot.Component;
    }
    return count == 1 ? found : nullptr;
}

std::size_t TfrxNameIndex::FirstFreeNumber(std::string_view stem) const {
    const auto it = FNumbers.find(UpperAscii(stem));
    return it == FNumbers.end() ? 1 : it->second.FirstFree;
}

}  // namespace frx
