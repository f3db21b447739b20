// The report's name index against a plain list of the same components, through
// many adds, removals and renames: duplicate names, names that differ in case
// only, and enough entries and removals to make the table grow and reuse room.
#include "fr3model/NameIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fr3model/Memo.h"
#include "platform/TextUtil.h"

namespace frx {
namespace {

// Brute-force model of the index: a flat list of the indexed components, searched in full on each
// check.
struct Reference {
    std::vector<const TfrxComponent*> Indexed;

    // Counts components whose non-empty name matches case-insensitively, leaving the last match in
    // *only; a component with an empty name is indexed but never found.
    std::size_t Count(std::string_view name, const TfrxComponent** only) const {
        std::size_t count = 0;
        for (const TfrxComponent* c : Indexed)
            if (!c->Name().empty() && SameTextAscii(c->Name(), name)) {
                ++count;
                *only = c;
            }
        return count;
    }
};

// Stems differ only in case, so matches must ignore case; one name in four has no number, the rest
// end in 1 to 300, so names repeat often.
std::string RandomName(std::mt19937& random) {
    static const char* const stems[] = {"Memo", "memo", "MEMO", "Band", "x"};
    std::string name = stems[random() % 5];
    if (random() % 4 != 0) name += std::to_string(random() % 300 + 1);
    return name;
}

TEST(NameIndex, AgreesWithAPlainListThroughAddsRemovalsAndRenames) {
    // A fixed seed makes every run take the same sequence, so a failing step can be replayed.
    std::mt19937 random(20261213);
    std::vector<std::unique_ptr<TfrxMemoView>> components;
    for (int i = 0; i < 2000; ++i) components.push_back(std::make_unique<TfrxMemoView>(nullptr));
    std::vector<bool> in(components.size(), false);
    TfrxNameIndex index;
    Reference reference;

    for (int step = 0; step < 40000; ++step) {
        const std::size_t k = random() % components.size();
        TfrxMemoView& c = *components[k];
        switch (random() % 3) {
            case 0:  // add
                if (in[k]) break;
                // Only one add in eight renames first, so most components are indexed under the
                // name they already have.
                if (random() % 8 == 0) c.SetName(RandomName(random));
                index.Add(c);
                reference.Indexed.push_back(&c);
                in[k] = true;
                break;
            case 1:  // remove
                if (!in[k]) break;
                index.Remove(c);
                std::erase(reference.Indexed, &c);
                in[k] = false;
                break;
            default:  // rename while indexed, as SetName does
                if (!in[k]) break;
                index.Remove(c);
                // One rename in ten clears the name, so empty names are stored yet must never
                // match.
                c.SetName(random() % 10 == 0 ? std::string() : RandomName(random));
                index.Add(c);
                break;
        }
        // Checks run every 50 steps, 800 in all.
        if (step % 50 != 0) continue;
        const std::string name = RandomName(random);
        std::size_t count = 0;
        const TfrxComponent* only = nullptr;
        const TfrxComponent* found = index.Find(name, count);
        const std::size_t expected = reference.Count(name, &only);
        ASSERT_EQ(count, expected) << name << " at step " << step;
        // Find returns a component only when exactly one name matches; zero or several matches
        // give null.
        ASSERT_EQ(found, expected == 1 ? only : nullptr) << name << " at step " << step;
    }
    // Remove is called for every component, including those not indexed, so it must accept one it
    // does not hold.
    for (const auto& c : components) index.Remove(*c);
    EXPECT_TRUE(index.Empty());
    // count starts at 1 so the check shows Find resets it to 0 on a miss.
    std::size_t count = 1;
    EXPECT_EQ(index.Find("Memo1", count), nullptr);
    EXPECT_EQ(count, 0u);
}

}  // namespace
}  // namespace frx
