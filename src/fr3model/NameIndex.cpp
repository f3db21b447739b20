#include "fr3model/NameIndex.h"

#include <iterator>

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

void TfrxNameIndex::Add(TfrxComponent& component) {
    // Components are made nameless and named next: all of them under one key
    // would make every naming search that key's whole chain.
    if (component.Name().empty()) return;
    FByName.emplace(std::string_view(component.Name()), &component);
    Count(component.Name(), true);
}

void TfrxNameIndex::Remove(const TfrxComponent& component) {
    if (component.Name().empty()) return;
    auto [first, last] = FByName.equal_range(std::string_view(component.Name()));
    for (auto it = first; it != last; ++it)
        if (it->second == &component) {
            FByName.erase(it);
            Count(component.Name(), false);
            return;
        }
}

void TfrxNameIndex::Clear() {
    FByName.clear();
    FNumbers.clear();
}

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
    if (numbers.Taken.empty()) {
        FNumbers.erase(it);
        return;
    }
    if (split.Number < numbers.FirstFree) numbers.FirstFree = split.Number;
}

TfrxComponent* TfrxNameIndex::Find(std::string_view name, std::size_t& count) const {
    const auto [first, last] = FByName.equal_range(name);
    count = static_cast<std::size_t>(std::distance(first, last));
    return count == 1 ? first->second : nullptr;
}

std::size_t TfrxNameIndex::FirstFreeNumber(std::string_view stem) const {
    const auto it = FNumbers.find(UpperAscii(stem));
    return it == FNumbers.end() ? 1 : it->second.FirstFree;
}

}  // namespace frx
