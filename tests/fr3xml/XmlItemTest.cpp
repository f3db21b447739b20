/*
 * Tests TfrxXMLItem both as a tree node and as an attribute string. Add creates an owned child and
 * returns it; Extract hands a child out as a unique_ptr with its Parent cleared; AddItem and
 * InsertItem take ownership and reparent it, so Root follows the move. Find and FindItem match
 * child names without regard to case. Prop, PropExists, SetProp and DeleteProp read and edit Text
 * as name="value" pairs, also ignoring case, unescaping on read and escaping on write.
 */
#include "fr3xml/XmlItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace frx {
namespace {

std::string ChildNames(const TfrxXMLItem& item) {
    std::string names;
    // Joins the direct children's names with commas, the first without one, so that order can be
    // compared as one string.
    for (int i = 0; i < item.Count(); ++i) names += (i ? "," : "") + item.Items(i).Name;
    return names;
}

TEST(XmlItem, ChildrenKnowParentRootAndPosition) {
    TfrxXMLItem report("TfrxReport");
    TfrxXMLItem& page = report.Add("TfrxReportPage");
    TfrxXMLItem& memo = page.Add("TfrxMemoView");
    // Add with no argument gives a child with an empty Name.
    TfrxXMLItem& unnamed = page.Add();

    EXPECT_EQ(report.Count(), 1);
    EXPECT_EQ(page.Count(), 2);
    EXPECT_EQ(memo.Count(), 0);
    EXPECT_EQ(memo.Parent(), &page);
    EXPECT_EQ(page.Parent(), &report);
    EXPECT_EQ(report.Parent(), nullptr);
    EXPECT_EQ(&memo.Root(), &report);
    EXPECT_EQ(&report.Root(), &report);
    EXPECT_EQ(unnamed.Name, "");
    EXPECT_EQ(page.IndexOf(unnamed), 1);
    // IndexOf searches only direct children. Items checks bounds: page has two children, so index
    // 2 throws.
    EXPECT_EQ(report.IndexOf(memo), -1);  // a grandchild is not a child
    EXPECT_THROW(page.Items(2), std::out_of_range);
}

TEST(XmlItem, FindIgnoresCaseAndFindItemAppendsWhenMissing) {
    TfrxXMLItem report("TfrxReport");
    report.Add("Datasets");
    report.Add("Variables");
    report.Add("variables");

    // Among names that differ only in case, the first match wins: "VARIABLES" finds index 1, not
    // the later "variables".
    EXPECT_EQ(report.Find("VARIABLES"), 1);
    EXPECT_EQ(report.Find("Styles"), -1);
    EXPECT_EQ(&report.FindItem("datasets"), &report.Items(0));
    // With no match, FindItem appends a new child with the asked-for name at the end and returns
    // it.
    TfrxXMLItem& styles = report.FindItem("Styles");
    EXPECT_EQ(ChildNames(report), "Datasets,Variables,variables,Styles");
    EXPECT_EQ(styles.Parent(), &report);
}

TEST(XmlItem, ExtractAndAddItemMoveAnItemBetweenParents) {
    TfrxXMLItem a("A");
    TfrxXMLItem b("B");
    a.Add("x");
    TfrxXMLItem& moving = a.Add("y");
    moving.Add("child");
    a.Add("z");

    // The extracted node keeps its own child and its address, so the reference `moving` stays
    // valid and is compared by address after joining b.
    std::unique_ptr<TfrxXMLItem> detached = a.Extract(a.IndexOf(moving));
    EXPECT_EQ(detached->Parent(), nullptr);
    EXPECT_EQ(ChildNames(a), "x,z");
    TfrxXMLItem& added = b.AddItem(std::move(detached));
    EXPECT_EQ(&added, &moving);
    EXPECT_EQ(added.Parent(), &b);
    // The grandchild's Root is now b, so Root follows the new parent chain after the move.
    EXPECT_EQ(&added.Items(0).Root(), &b);
    EXPECT_EQ(ChildNames(b), "y");
    // After the extract a has two children, so index 2 is out of range.
    EXPECT_THROW(a.Extract(2), std::out_of_range);
}

TEST(XmlItem, AddItemRefusesNullAndCycles) {
    TfrxXMLItem root("root");
    EXPECT_THROW(root.AddItem(nullptr), std::invalid_argument);

    root.Add("branch").Add("leaf");
    std::unique_ptr<TfrxXMLItem> branch = root.Extract(0);
    TfrxXMLItem& leaf = branch->Items(0);
    // leaf is a child of branch, so adding branch under leaf would form a cycle and is refused.
    // root stays empty because branch was extracted before the attempt.
    EXPECT_THROW(leaf.AddItem(std::move(branch)), std::invalid_argument);
    EXPECT_EQ(root.Count(), 0);
}

// Valid indexes run from 0 to Count inclusive; index 4 with four children appends. Index 6 and
// index -1 throw, and the failed inserts leave the count at 5.
TEST(XmlItem, InsertItemPlacesAtIndex) {
    TfrxXMLItem root("root");
    root.Add("b");
    root.Add("d");
    root.InsertItem(0, std::make_unique<TfrxXMLItem>("a"));
    root.InsertItem(2, std::make_unique<TfrxXMLItem>("c"));
    TfrxXMLItem& e = root.InsertItem(4, std::make_unique<TfrxXMLItem>("e"));
    EXPECT_EQ(ChildNames(root), "a,b,c,d,e");
    EXPECT_EQ(e.Parent(), &root);
    EXPECT_THROW(root.InsertItem(6, std::make_unique<TfrxXMLItem>("f")), std::out_of_range);
    EXPECT_THROW(root.InsertItem(-1, std::make_unique<TfrxXMLItem>("f")), std::out_of_range);
    EXPECT_EQ(root.Count(), 5);
}

TEST(XmlItem, ClearDropsChildrenOnly) {
    TfrxXMLItem root("TfrxReport");
    root.Text = " Version=\"6\"";
    root.Add("a").Add("b");
    root.Clear();
    EXPECT_EQ(root.Count(), 0);
    EXPECT_EQ(root.Name, "TfrxReport");
    EXPECT_EQ(root.Text, " Version=\"6\"");
}

TEST(XmlItem, PropReadsUnescapedValuesIgnoringCase) {
    TfrxXMLItem item("TfrxMemoView");
    // ALeft is placed before Left so that a match inside a longer name would return "1" instead of
    // "10".
    item.Text = R"( Name="Memo1" ALeft="1" Left="10" Text="a&#38;b&#13;&#10;&quot;c&quot;" Empty="")";
    struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"Name", "Memo1"}, {"name", "Memo1"},       {"LEFT", "10"},     {"ALeft", "1"},
        {"Text", "a&b\r\n\"c\""}, {"Empty", ""}, {"ame", ""},         {"Missing", ""},
    };
    // Values come back unescaped: &#38; gives &, &#13;&#10; gives CR LF, and &quot; gives a quote.
    // A missing name and an empty value both give "", so only PropExists tells them apart.
    for (const auto& c : cases) EXPECT_EQ(item.Prop(c.name), c.value) << c.name;
    EXPECT_TRUE(item.PropExists("empty"));
    EXPECT_FALSE(item.PropExists("ame"));  // the end of another name is no match
    EXPECT_FALSE(item.PropExists("Memo1"));
}

TEST(XmlItem, PropWithoutClosingQuoteRunsToTheEnd) {
    TfrxXMLItem item;
    item.Text = R"(A="1" B="unterminated)";
    // With no closing quote the value runs to the end of Text. SetProp replaces it through that
    // end and adds the closing quote.
    EXPECT_EQ(item.Prop("B"), "unterminated");
    item.SetProp("B", "2");
    EXPECT_EQ(item.Text, R"(A="1" B="2")");
}

TEST(XmlItem, SetPropReplacesInPlaceOrAppends) {
    TfrxXMLItem item;
    item.SetProp("Name", "Memo1");
    EXPECT_EQ(item.Text, R"(Name="Memo1")");  // no leading space on an empty text
    item.SetProp("Left", "10");
    item.SetProp("Top", "20");
    // An existing name, matched without regard to case, is rewritten in place with the new
    // spelling, keeping its position before Top. The value is escaped, so "<" becomes &#60;.
    item.SetProp("left", "a<b");
    EXPECT_EQ(item.Text, R"(Name="Memo1" left="a&#60;b" Top="20")");

    item.Text = " A=\"1\" ";
    item.SetProp("B", "2");
    EXPECT_EQ(item.Text, " A=\"1\" B=\"2\"");  // no second space
}

// A value that looks like an attribute stays inside its own attribute.
TEST(XmlItem, SetPropValueCannotInjectAttributes) {
    TfrxXMLItem item;
    // The quote in the value is escaped on write, so Text holds one Hint attribute and Prop
    // returns the string as given.
    item.SetProp("Hint", "x\" Left=\"5");
    EXPECT_FALSE(item.PropExists("Left"));
    EXPECT_EQ(item.Prop("Hint"), "x\" Left=\"5");
}

TEST(XmlItem, DeletePropRemovesPairAndFollowingSpace) {
    TfrxXMLItem item;
    item.Text = R"( A="1" B="2" C="3")";
    // The match ignores case, so "b" removes B="2" together with the space after it; a missing
    // name leaves Text unchanged.
    item.DeleteProp("b");
    EXPECT_EQ(item.Text, R"( A="1" C="3")");
    item.DeleteProp("Missing");
    EXPECT_EQ(item.Text, R"( A="1" C="3")");
    // C is last and has no space after it, so the space before it stays.
    item.DeleteProp("C");
    EXPECT_EQ(item.Text, R"( A="1" )");
    EXPECT_FALSE(item.PropExists("C"));
    EXPECT_EQ(item.Prop("A"), "1");
}

}  // namespace
}  // namespace frx
