/*
 * Tests how a report evaluates names and expressions at run time. The names come from variables
 * whose values are themselves expressions, data set fields read from in-memory records, event
 * hooks installed for a scope, and names visible inside the script. RunningReport builds one
 * report with a one-field record set behind a data access table, a data set named Customers, and
 * three variables where Total depends on Price and Qty. Each test builds its own report. The
 * grammar registry and installed hooks are global, so the tests scope the hooks and restore the
 * grammar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fr3model/DBDataSet.h"
#include "fr3model/FR2Events.h"
#include "fr3model/Report.h"
#include "fr3model/DataAccess.h"
#include "platform/RecordSet.h"
#include "support/InstalledFR2Events.h"

namespace frx {
namespace {

using test::InstalledFR2Events;

// A report with variables and a data set "Customers" over records in memory.
struct RunningReport {
    // Declared before Report and Customers, so the record set and table are destroyed after the
    // objects that point at them.
    TMemoryRecordSet Records;
    TDataAccessTable Table;
    TfrxReport Report;
    // Listed in the report's data sets without being part of its tree.
    std::unique_ptr<TfrxDBDataset> Customers = std::make_unique<TfrxDBDataset>(&Report);

    RunningReport() {
        Records.AddField("Name", TFieldType::ftString);
        Records.AppendRecord({TValue("Ann")});
        // The table reads records through this pointer, so Records must stay alive for as long as
        // the table is used.
        Table.Records = &Records;
        auto* customers = Customers.get();
        customers->SetUserName("Customers");
        customers->SetDataSet(&Table);
        Report.DataSets.Add(customers);
        // A text value is an expression, so Price evaluates to 2+3 = 5.
        Report.Variables.SetVariable("Price", TVariant("2+3"));
        Report.Variables.SetVariable("Qty", TVariant(std::int64_t{4}));
        // Total is 5 * 4 = 20, so Total + 1 below gives 21.
        Report.Variables.SetVariable("Total", TVariant("Price * Qty"));
    }
};

TEST(ReportRun, VariablesAreExpressionsAndDataFieldsComeFromTheRecords) {
    RunningReport r;
    EXPECT_EQ(r.Report.Calc("Total + 1"), TValue(21));
    // The name is lowercase yet finds the data set named Customers; the record set is opened by
    // this read.
    EXPECT_EQ(r.Report.Calc("customers.\"Name\""), TValue("Ann")) << "the data set is opened on the way";
    EXPECT_TRUE(r.Records.Active());
    // LookUpValue gives an empty optional for a name nothing defines, rather than throwing.
    EXPECT_EQ(r.Report.LookUpValue("Unknown"), std::nullopt);
    // An unknown field of a known data set throws runtime_error, a different type from the
    // evaluation error for an unknown name.
    EXPECT_THROW(r.Report.Calc("Customers.\"Nope\""), std::runtime_error);
    EXPECT_THROW(r.Report.ScriptGet("Unknown"), EEvaluationError);
}

// A and B name each other, so evaluating A would recurse without end; it must stop with
// EEvaluationError.
TEST(ReportRun, VariablesNamingEachOtherEndInAnErrorNotACrash) {
    TfrxReport report;
    report.Variables.SetVariable("A", TVariant("B + 1"));
    report.Variables.SetVariable("B", TVariant("A + 1"));
    EXPECT_THROW(report.Calc("A"), EEvaluationError);
    report.Variables.SetVariable("B", TVariant("1"));
    // Once B is the constant 1, A is 1 + 1 = 2.
    EXPECT_EQ(report.Calc("A"), TValue(2)) << "the failed evaluation left no nesting behind";
}

TEST(ReportRun, HooksComeFirstAndTakeOverTheScriptsUnknownNames) {
    RunningReport r;
    // Stored as Counter and found below as counter, so script variable names match without regard
    // to case.
    r.Report.Script.Variables["Counter"] = TValue(3);
    EXPECT_EQ(r.Report.LookUpValue("counter"), TValue(3)) << "without hooks the script's variables are found";

    std::vector<std::string> asked;
    TfrxFR2Events events;
    // Answers only Total and leaves value untouched for other names, which the report takes as no
    // answer.
    events.OnGetValue = [](std::string_view name, TValue& value) {
        if (name == "Total") value = TValue(99);
    };
    // Receives the unknown name as its first parameter and records every call, so the last check
    // shows which names reached it.
    events.OnGetScriptValue = [&](std::vector<TValue>& params) {
        asked.push_back(params.at(0).ToText());
        return TValue("hooked");
    };
    InstalledFR2Events installed(std::move(events));
    // The hook's 99 wins over the variable's 20, so hooks are asked before the report's variables.
    EXPECT_EQ(r.Report.Calc("Total"), TValue(99));
    EXPECT_EQ(r.Report.Calc("Qty"), TValue(4)) << "an empty answer lets the look-up go on";
    // With hooks installed the script variable is no longer found here; ScriptGet hands it to the
    // script hook instead.
    EXPECT_EQ(r.Report.LookUpValue("Counter"), std::nullopt);
    EXPECT_EQ(r.Report.ScriptGet("Counter"), TValue("hooked"));
    // Qty is a report variable, so the script hook is not consulted for it.
    EXPECT_EQ(r.Report.ScriptGet("Qty"), TValue(4));
    EXPECT_EQ(asked, (std::vector<std::string>{"Counter"}));
}

TEST(ReportRun, PreparingTheScriptTakesTheLanguagesGrammarAndCallsTheHook) {
    TfrxReport report;
    // Added before preparation so the test can show that preparing drops it.
    report.Script.Functions.AddMethod("function Old: Variant", [](std::string_view, std::span<const TValue>) {
        return TValue();
    });
    ScriptGrammar changed = BuiltInGrammar("PascalScript");
    // Backticks as set brackets make the registered grammar differ from the built-in one, so the
    // check below can tell which one the report took.
    changed.SetOpen = changed.SetClose = '`';
    RegisterScriptGrammar(changed);
    std::vector<TfrxReport*> prepared;
    TfrxFR2Events events;
    events.OnPrepareScript = [&](TfrxReport& sender) { prepared.push_back(&sender); };
    {
        // The hook and the changed grammar last only for this block, so later tests see neither.
        InstalledFR2Events installed(std::move(events));
        report.PrepareScript();
    }
    RestoreBuiltInGrammar("PascalScript");
    EXPECT_FALSE(report.Script.Functions.Find("Old")) << "functions are registered anew";
    // Still equal after the registry was restored, so the report kept its own copy of the grammar.
    EXPECT_EQ(report.Script.Grammar, changed);
    EXPECT_EQ(prepared, (std::vector<TfrxReport*>{&report}));
}

TEST(ReportRun, InsideTheScriptItsVariablesAndFunctionsAreNames) {
    TfrxReport report;
    report.Variables.SetVariable("Base", TVariant(std::int64_t{10}));
    report.Script.Variables["Step"] = TValue(2);
    report.Script.Functions.AddMethod("function Twice: Variant", [](std::string_view, std::span<const TValue>) {
        return TValue(20);
    });
    // The report variable, script variable and script function are all plain names here: 10 + 2 +
    // 20 = 32.
    EXPECT_EQ(report.CalcInScript("Base + Step + Twice"), TValue(32));
    EXPECT_THROW(report.Calc("Twice"), EEvaluationError) << "the report's evaluator alone knows no script functions";
}

}  // namespace
}  // namespace frx
