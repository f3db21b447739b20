/*
 * Tests TfrxVariables, an ordered list in which an entry whose name starts with a blank is a
 * category heading. The entries after a heading, up to the next one, are that category's
 * variables. The fixture builds two categories with one variable each. Names match without regard
 * to case, and category names also without the leading blank. Adding goes through a category,
 * setting goes by name alone, and the serializer writes a heading with its blank but no value.
 */
#include <gtest/gtest.h>

#include "fr3model/Report.h"
#include "fr3model/Variables.h"
#include "fr3xml/Serializer.h"

namespace frx {
namespace {

// Keeps the headings with their leading blank, so tests can check the exact order of entries.
std::vector<std::string> EntryNames(const TfrxVariables& vars) {
    std::vector<std::string> names;
    for (const auto& v : vars) names.push_back(v->Name);
    return names;
}

struct Variables : ::testing::Test {
    TfrxVariables vars;
    void SetUp() override {
        // Indexes are 0 Cat1, 1 A, 2 Cat2, 3 B.
        vars.SetVariable(" Cat1", TVariant());
        vars.SetVariable("A", TVariant("1"));
        vars.SetVariable(" Cat2", TVariant());
        vars.SetVariable("B", TVariant("2"));
    }
};

TEST_F(Variables, AddingToACategoryInsertsBeforeTheNextCategory) {
    // Matches Cat1 despite case and the missing blank; C goes after A, just before the Cat2
    // heading.
    vars.AddVariable("cat1", "C", TVariant("3"));
    EXPECT_EQ(EntryNames(vars), (std::vector<std::string>{" Cat1", "A", "C", " Cat2", "B"}));
    // Cat2 is the last category, so D is appended at the end of the list.
    vars.AddVariable("Cat2", "D", TVariant("4"));
    EXPECT_EQ(EntryNames(vars).back(), "D");
}

TEST_F(Variables, AddingToAMissingCategoryDoesNothing) {
    vars.AddVariable("Cat3", "D", TVariant("4"));
    EXPECT_EQ(EntryNames(vars), (std::vector<std::string>{" Cat1", "A", " Cat2", "B"}));
}

TEST_F(Variables, AddingAnExistingVariableOnlyChangesItsValue) {
    // A lives under Cat1, and adding a under Cat2 neither moves it nor adds a second entry.
    vars.AddVariable("Cat2", "a", TVariant("new"));
    EXPECT_EQ(EntryNames(vars), (std::vector<std::string>{" Cat1", "A", " Cat2", "B"}));
    EXPECT_EQ(vars.GetVariable("A"), TVariant("new"));
}

TEST_F(Variables, ValuesByName) {
    EXPECT_EQ(vars.IndexOf("b"), 3);
    EXPECT_EQ(vars.IndexOf("Z"), -1);
    EXPECT_TRUE(vars.GetVariable("Z").IsEmpty());
    // Setting an existing name changes its value in place; the count stays at 4.
    vars.SetVariable("b", TVariant("20"));
    EXPECT_EQ(vars.GetVariable("B"), TVariant("20"));
    EXPECT_EQ(vars.Count(), 4u);
}

TEST_F(Variables, CategoriesAndTheirVariables) {
    EXPECT_EQ(vars.GetCategoriesList(), (std::vector<std::string>{"Cat1", "Cat2"}));
    EXPECT_EQ(vars.GetVariablesList("Cat1"), (std::vector<std::string>{"A"}));
    EXPECT_EQ(vars.GetVariablesList("Cat3"), (std::vector<std::string>{}));
    vars.DeleteCategory("Cat1");
    EXPECT_EQ(EntryNames(vars), (std::vector<std::string>{" Cat2", "B"}));
    vars.DeleteVariable("b");
    EXPECT_EQ(EntryNames(vars), (std::vector<std::string>{" Cat2"}));
}

TEST_F(Variables, CategoryNamesAreCutAt255Characters) {
    // 300 of these make a 900-byte name; the cut keeps 255 characters, which is 765 bytes, never
    // splitting a character.
    const std::string han = "\xE5\x90\x8D";  // one character, three bytes
    std::string longName;
    for (int i = 0; i < 300; ++i) longName += han;
    // Add appends a raw entry, and the leading blank makes it a third category.
    vars.Add().Name = " " + longName;
    const std::vector<std::string> categories = vars.GetCategoriesList();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[2], longName.substr(0, 255 * han.size()));
}

TEST_F(Variables, CategoryIsWrittenWithItsBlankAndNoValue) {
    TfrxReport report;
    const TfrxXMLSerializer serializer(&report);
    EXPECT_EQ(serializer.ObjToXML(vars[0]), " Name=\" Cat1\"");
    EXPECT_EQ(serializer.ObjToXML(vars[1]), " Name=\"A\" Value=\"1\"");
}

}  // namespace
}  // namespace frx
