/*
 * Tests how the FR2 dictionary record is read, by building byte streams with Fr2Builder and
 * checking the variables that end up on the report. Convert runs a whole conversion over a stream
 * that has a header. ReadAlone passes a bare dictionary body to ReadDictionary through a fixture,
 * so its results show values before the later variable pass rewrites them. Both layouts are
 * covered. The new one opens with a 0xFFFF or 0xFFFE word and holds three counted string lists.
 * The old one is an alias table followed by a memo of names.
 */
#include <gtest/gtest.h>

#include "converter/Convert.h"
#include "converter/RecordReaders.h"
#include "fr3model/Report.h"
#include "support/ConvertStateFixture.h"
#include "support/Fr2Builder.h"
#include "support/Fr2Records.h"

namespace frx {
namespace {

using test::Fr2Builder;

// One variable as the tests compare it. Null records whether the variant was empty, which
// separates a missing value from an empty string.
struct Var {
    std::string Name;
    std::string Value;
    bool Null = false;
    bool operator==(const Var&) const = default;
    friend void PrintTo(const Var& v, std::ostream* os) {
        *os << "{" << v.Name << " = " << v.Value << (v.Null ? " (null)" : "") << "}";
    }
};

std::vector<Var> Variables(const TfrxReport& report) {
    std::vector<Var> out;
    for (const auto& v : report.Variables)
        out.push_back({v->Name, v->Value.ToText(), v->Value.IsEmpty()});
    return out;
}

// A stream header and one page: the dictionary record follows.
Fr2Builder Header(int version) { return test::ReportStream(version); }

// Writes one new-layout list: an int32 count, then each entry's name and value as counted strings.
// An empty list is just a zero count.
void NewList(Fr2Builder& b, const std::vector<std::pair<std::string, std::string>>& entries) {
    b.Int(static_cast<std::int32_t>(entries.size()));
    for (const auto& [name, value] : entries) b.CountedString(name).CountedString(value);
}

// The report starts with a Stale variable. A result without it shows that the conversion replaced
// the existing variables instead of adding to them.
std::vector<Var> Convert(const Fr2Builder& b) {
    TfrxReport report;
    report.Variables.SetVariable("Stale", TVariant("1"));
    const auto data = b.Data();
    ConvertFR2Report(report, data, {});
    return Variables(report);
}

TEST(Dictionary, NewLayoutKeepsCategoryNames) {
    Fr2Builder b = Header(25);
    b.Byte(254).Word(0xFFFF);
    NewList(b, {{" Totals", ""}, {"Sum", "[Sum([Price])]"}});
    // Entries of the second list do not appear among the expected variables; only the first list's
    // entries do.
    NewList(b, {{"alias", "x"}});
    NewList(b, {});
    EXPECT_EQ(Convert(b), (std::vector<Var>{{" Totals", ""}, {"Sum", "[Sum([Price])]"}}));
}

TEST(Dictionary, NewLayoutWithoutCategoryGetsPrefixesToggled) {
    Fr2Builder b = Header(25);
    // With 0xFFFE in place of 0xFFFF, each name gains a leading space after conversion.
    b.Byte(254).Word(0xFFFE);
    NewList(b, {{"A", "1"}, {"B", "2"}});
    NewList(b, {});
    NewList(b, {});
    EXPECT_EQ(Convert(b), (std::vector<Var>{{" A", "1"}, {" B", "2"}}));
}

TEST(Dictionary, EmptyNewLayoutEmptiesVariables) {
    Fr2Builder b = Header(25);
    b.Byte(254).Word(0xFFFF);
    NewList(b, {});
    NewList(b, {});
    NewList(b, {});
    EXPECT_TRUE(Convert(b).empty());
}

// Writes one old-layout alias: a kind byte, an int32 index, then three strings, each with a
// one-byte length in front.
void Alias(Fr2Builder& b, std::uint8_t kind, std::int32_t index, std::string_view s1, std::string_view s2,
           std::string_view s3) {
    b.Byte(kind).Int(index);
    for (std::string_view s : {s1, s2, s3}) b.Byte(static_cast<std::uint8_t>(s.size())).Bytes(s);
}

TEST(Dictionary, OldLayoutResolvesAliases) {
    Fr2Builder b = Header(22);
    // The version 22 layout: an int32 alias count, the aliases, then a memo listing the variable
    // names.
    b.Byte(254).Int(4);
    Alias(b, 1, 0, "D", "F", "A");
    Alias(b, 2, 8, "", "", "Pages");
    Alias(b, 2, 1, "", "[Qty]*2", "Expr");
    Alias(b, 2, 42, "", "", "Odd");
    b.FRMemo({"C", " A", " Pages", " Expr", " Odd", " Missing"});
    // Names with a leading space lose it and names without one gain it. Kind 1 builds
    // first."second" from its strings. Kind 2 with index 8 gives TOTALPAGES, with index 1 gives
    // its second string, and with index 42 gives nothing.
    EXPECT_EQ(Convert(b), (std::vector<Var>{{" C", ""},
                                            {"A", "D.\"F\""},
                                            {"Pages", "TOTALPAGES"},
                                            {"Expr", "[Qty]*2"},
                                            {"Odd", ""},
                                            {"Missing", ""}}));  // null, then text after the variable pass
}

// The dictionary alone, before the variable pass turns values into FR3 text.
std::vector<Var> ReadAlone(const Fr2Builder& body) {
    test::ConvertStateFixture f(body.Data(), body.Version());
    ReadDictionary(f.state);
    // Every byte of the body must be consumed, so a reader that stops early or reads past its
    // record fails here.
    EXPECT_EQ(f.stream.Remaining(), 0u);
    return Variables(f.report);
}

TEST(Dictionary, OldLayoutValuesBeforeTheVariablePass) {
    Fr2Builder b(22);
    b.Int(2);
    Alias(b, 0, 8, "D", "F", "Plain");  // a kind without a value
    Alias(b, 1, 0, "D", "F", "A");
    // The trailing empty name still becomes a variable. Names with no alias entry (Missing and the
    // empty one) stay null at this stage, while kind 0 gives an empty value that is not null.
    b.FRMemo({"C", " A", " Plain", " Missing", ""});
    EXPECT_EQ(ReadAlone(b), (std::vector<Var>{{" C", ""},
                                              {"A", "D.\"F\""},
                                              {"Plain", ""},
                                              {"Missing", "", true},  // no alias entry
                                              {"", "", true}}));
}

TEST(Dictionary, NewLayoutReplacesRepeatedNames) {
    Fr2Builder b(25);
    b.Word(0xFFFF);
    // "a" matches "A" ignoring case, so its value 3 overwrites the first entry in place and no
    // third variable is made.
    NewList(b, {{"A", "1"}, {"B", "2"}, {"a", "3"}});
    NewList(b, {});
    NewList(b, {});
    EXPECT_EQ(ReadAlone(b), (std::vector<Var>{{" A", "3"}, {" B", "2"}}));
}

// A name losing its category space keeps all its characters, however long.
TEST(Dictionary, ToggledNamesAreNotShortened) {
    const std::string longName(300, 'N');
    Fr2Builder b(25);
    b.Word(0xFFFF);
    // Cat gains a leading space, the 300-character name loses its space and keeps all 300
    // characters, and the empty name stays empty.
    NewList(b, {{"Cat", ""}, {" " + longName, "1"}, {"", "2"}});
    NewList(b, {});
    NewList(b, {});
    EXPECT_EQ(ReadAlone(b), (std::vector<Var>{{" Cat", ""}, {longName, "1"}, {"", "2"}}));
}

TEST(Dictionary, TruncatedOldLayoutEndsConversion) {
    Fr2Builder b = Header(22);
    // Version 22 expects an int32 count, but only a two-byte word follows, so the read runs out of
    // data and the conversion throws.
    b.Byte(254).Word(3);
    EXPECT_THROW(Convert(b), std::exception);
}

TEST(Dictionary, HugeCountFailsOnReadNotOnAllocation) {
    Fr2Builder b = Header(25);
    // The count claims 0x7FFFFFFF entries with no bytes behind them, so reading the entries has to
    // fail and the conversion throws.
    b.Byte(254).Word(0xFFFF).Int(0x7FFFFFFF);
    EXPECT_THROW(Convert(b), std::exception);
}

}  // namespace
}  // namespace frx
