/*
 * Covers three platform pieces. ScriptFunctionRegistry takes a function's name from its
 * Pascal-style declaration, finds it by name regardless of case and replaces an entry registered
 * again. Script grammars are looked up by language name, can be overridden by registration and
 * restored to the built-in one. TMemoryRecordSet exposes field values only while open, for the
 * current record.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/RecordSet.h"
#include "platform/ScriptFunctions.h"
#include "platform/ScriptGrammar.h"

namespace frx {
namespace {

TEST(ScriptFunctionRegistry, NamesComeFromTheDeclarationAndRepeatReplaces) {
    ScriptFunctionRegistry registry;
    std::vector<std::string> called;
    // Makes a callback that logs "tag:name" into `called` and returns the tag; `called` is
    // captured by reference and must outlive the registry.
    const auto record = [&](std::string tag) {
        return [&called, tag](std::string_view name, std::span<const TValue>) {
            called.push_back(tag + ":" + std::string(name));
            return TValue(tag);
        };
    };
    // The name comes after the function or procedure keyword. Leading and extra spaces and the
    // parameter list are ignored.
    registry.AddMethod("function Total: Variant", record("first"));
    registry.AddMethod("  procedure  Reset_2(A: Integer)", record("reset"), "ctrl", "resets");
    // "TOTAL" matches "Total" regardless of case, so the entry count stays 2 and the later
    // declaration and callback replace the first.
    registry.AddMethod("function TOTAL: Variant", record("second"));
    ASSERT_EQ(registry.Entries().size(), 2u);
    const ScriptFunctionEntry* total = registry.Find("total");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->Declaration, "function TOTAL: Variant");
    EXPECT_EQ(total->Call("total", {}), TValue("second"));
    const ScriptFunctionEntry* reset = registry.Find("Reset_2");
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->Category, "ctrl");
    EXPECT_EQ(reset->Description, "resets");
    // Only the Call above ran, and it passed "total", so the name given to Call reaches the
    // callback.
    EXPECT_EQ(called, (std::vector<std::string>{"second:total"}));
    // Lookup needs the whole name; a prefix finds nothing.
    EXPECT_FALSE(registry.Find("Tota"));

    // Each must throw: an empty declaration, no keyword, an empty name, or a keyword run into the
    // name.
    for (const char* bad : {"", "Total: Variant", "function : Variant", "functionTotal: Variant"})
        EXPECT_THROW(registry.AddMethod(bad, record("x")), std::invalid_argument) << bad;
}

// Registration overrides only the named language, matched regardless of case, until
// RestoreBuiltInGrammar brings back the built-in grammar.
TEST(ScriptGrammar, RegistrationReplacesTheBuiltInGrammarUntilRestored) {
    EXPECT_EQ(FindScriptGrammar("PascalScript"), BuiltInGrammar("PascalScript"));
    EXPECT_EQ(FindScriptGrammar("PascalScript").SetOpen, '[');
    ScriptGrammar changed = BuiltInGrammar("PascalScript");
    changed.SetOpen = changed.SetClose = '`';
    changed.VariableDeclaration = 0;
    RegisterScriptGrammar(changed);
    EXPECT_EQ(FindScriptGrammar("pascalscript"), changed);
    EXPECT_EQ(FindScriptGrammar("BasicScript").SetOpen, '[') << "other languages keep theirs";
    RestoreBuiltInGrammar("PASCALSCRIPT");
    EXPECT_EQ(FindScriptGrammar("PascalScript"), BuiltInGrammar("PascalScript"));
}

// AddField returns the same field that FindField later finds by name regardless of case. A record
// given fewer values than fields gets null for the rest.
TEST(MemoryRecordSet, ValuesOfTheCurrentRecordWhileOpen) {
    TMemoryRecordSet records;
    TField& name = records.AddField("Name", TFieldType::ftString);
    TField& amount = records.AddField("Amount", TFieldType::ftInteger);
    records.AppendRecord({TValue("Ann"), TValue(3)});
    records.AppendRecord({TValue("Bob")});  // Amount missing: null
    EXPECT_THROW(name.Value(), std::runtime_error) << "closed";
    records.Open();
    EXPECT_EQ(records.FindField("AMOUNT"), &amount);
    EXPECT_EQ(records.FindField("Other"), nullptr);
    EXPECT_EQ(name.Value(), TValue("Ann"));
    EXPECT_EQ(amount.Value(), TValue(3));
    records.Next();
    EXPECT_EQ(amount.Value(), TValue(TNull{}));
    // A null value shows as empty text unless OnGetText is set, which then supplies the text.
    EXPECT_EQ(amount.DisplayText(), "");
    amount.OnGetText = [](const TField& f) { return "#" + f.FieldName(); };
    EXPECT_EQ(amount.DisplayText(), "#Amount");
    records.Next();
    // Once Next passes the last record, Eof is true and every value reads as null.
    EXPECT_TRUE(records.Eof());
    EXPECT_EQ(name.Value(), TValue(TNull{})) << "past the last record";
}

}  // namespace
}  // namespace frx
