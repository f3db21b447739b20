/*
 * Checks how a report answers names at run time while an FR2CompatibilityScope is alive: COLUMN#,
 * FR2 variables, fields reached through a DialogForm prefix and plain component fields, along with
 * the script grammar it reads. The fixture's members are built in the order they are declared. App
 * therefore exists before the scope stores its address through OptionsFor, and the scope outlives
 * Report. Most tests call PrepareScript first, because the first test shows that COLUMN# has no
 * answer before any report is prepared. The last test builds its own scope inside a block to show
 * what remains once that scope is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "converter/ComponentPath.h"
#include "converter/FR2Compatibility.h"
#include "fr3model/DBDataSet.h"
#include "fr3model/Report.h"
#include "fr3model/DataAccess.h"
#include "platform/RecordSet.h"
#include "support/TestApplication.h"

namespace frx {
namespace {

// A report held by Form1 of an application, with FR2 support installed. Form1
// holds the data set component Table1; the report uses the FR3 data set
// Customers. Both have a first record with values and a second one of nulls.
class FR2RunTime : public ::testing::Test {
protected:
    // Table1 gets six typed fields and Customers gets four, and each record set stays closed until
    // a test or a look-up opens it.
    FR2RunTime() {
        TfrxComponent& form = App.AddForm("Form1");
        App.Hold(Report, form);
        // These names form the table's own field list, and the loop below declares the same six in
        // the record set with types, which the null tests depend on.
        TDataAccessTable& table = App.AddTable(form, "Table1", {"Name", "Wide", "Amount", "Flag", "Day", "Big"});
        for (const auto& [name, type] : {std::pair{"Name", TFieldType::ftString},
                                         {"Wide", TFieldType::ftWideString},
                                         {"Amount", TFieldType::ftInteger},
                                         {"Flag", TFieldType::ftBoolean},
                                         {"Day", TFieldType::ftDateTime},
                                         {"Big", TFieldType::ftLargeint}})
            TableRecords.AddField(name, type);
        // Day holds 45000.5 as a date-time, and Big holds a 64-bit integer above the 32-bit range,
        // which a look-up returns as text.
        TableRecords.AppendRecord({TValue("Ann"), TValue("Wé"), TValue(3), TValue(true), TValue(45000.5),
                                   TValue(std::int64_t{12345678901})});
        TableRecords.AppendRecord({});
        // Table1 reads through this pointer, so opening or moving TableRecords in a test changes
        // what Table1 look-ups see.
        table.Records = &TableRecords;

        CustomerRecords.AddField("Name", TFieldType::ftString);
        CustomerRecords.AddField("Age", TFieldType::ftInteger);
        CustomerRecords.AddField("Member", TFieldType::ftBoolean);
        CustomerRecords.AddField("Born", TFieldType::ftDateTime);
        CustomerRecords.AppendRecord({TValue("Bob"), TValue(40), TValue(false), TValue(20000.0)});
        CustomerRecords.AppendRecord({});
        CustomerTable.Records = &CustomerRecords;
        // Report.DataSets receives a raw pointer while Customers keeps ownership; Customers is
        // declared after Report, so it is destroyed before Report.
        auto* customers = Customers.get();
        customers->SetUserName("Customers");
        customers->SetDataSet(&CustomerTable);
        Report.DataSets.Add(customers);
    }

    // Globals points run-time look-ups at the test application, so App's forms and tables are what
    // Form1 and Table1 resolve to, and App.FailLookups affects them.
    static ConvertOptions OptionsFor(const test::TestApplication& app) {
        ConvertOptions options;
        options.Globals = &app;
        return options;
    }

    test::TestApplication App;
    TMemoryRecordSet TableRecords;
    TMemoryRecordSet CustomerRecords;
    TDataAccessTable CustomerTable;
    // Built after App, whose address it keeps, and before Report, so it is destroyed after Report.
    FR2CompatibilityScope Compatibility{OptionsFor(App)};
    TfrxReport Report;
    // Listed in the report's data sets without being part of its tree.
    std::unique_ptr<TfrxDBDataset> Customers = std::make_unique<TfrxDBDataset>(&Report);
};

// COLUMN# matches in any case and is answered from Engine.CurColumn of the latest prepared report
// that is still alive; CurLine is set only to show that it is not the value returned.
TEST_F(FR2RunTime, ColumnIsTheEnginesCurrentColumnOfTheCurrentReport) {
    EXPECT_EQ(Report.LookUpValue("COLUMN#"), std::nullopt) << "no report prepared or converted yet";
    Report.Engine.CurColumn = 3;
    Report.Engine.CurLine = 17;
    Report.PrepareScript();
    EXPECT_EQ(Report.LookUpValue("Column#"), TValue(3));
    // The name also works inside an expression, so 3 * 10 gives 30.
    EXPECT_EQ(Report.Calc("COLUMN# * 10"), TValue(30));

    // Another report prepared later becomes the one the handlers answer for;
    // once destroyed, it is no longer used.
    auto other = std::make_unique<TfrxReport>();
    other->Engine.CurColumn = 5;
    other->PrepareScript();
    // Report still answers, but it now gives the other report's column, 5.
    EXPECT_EQ(Report.LookUpValue("COLUMN#"), TValue(5));
    other.reset();
    // Once the other report is destroyed, the answer does not fall back to Report, even though
    // Report was prepared.
    EXPECT_EQ(Report.LookUpValue("COLUMN#"), std::nullopt);
}

// Only identifier names, meaning a letter or underscore followed by ASCII letters, digits or
// underscores, become functions; spaces, dots, a leading digit, non-ASCII letters and the empty
// name do not.
TEST_F(FR2RunTime, VariablesWithIdentifierNamesBecomeScriptFunctions) {
    const struct {
        const char* Name;
        bool Registered;
    } cases[] = {
        {"Total", true}, {"_x1", true},       {"My Var", false}, {" Totals", false},
        {"A.B", false},  {"1abc", false},     {"Größe", false},  {"", false},
    };
    for (const auto& k : cases) Report.Variables.SetVariable(k.Name, TVariant("1"));
    // Setting Total again replaces its first value, so its function evaluates 2+3.
    Report.Variables.SetVariable("Total", TVariant("2+3"));
    Report.PrepareScript();
    for (const auto& k : cases) {
        const ScriptFunctionEntry* entry = Report.Script.Functions.Find(k.Name);
        EXPECT_EQ(entry != nullptr, k.Registered) << '"' << k.Name << '"';
        if (entry) {
            // Each function takes no parameters, returns Variant and has an empty category.
            EXPECT_EQ(entry->Declaration, std::string("function ") + k.Name + ": Variant");
            EXPECT_EQ(entry->Category, "");
        }
    }
    // 2+3 evaluates to 5, and doubling it gives 10.
    EXPECT_EQ(Report.CalcInScript("Total * 2"), TValue(10)) << "calling Total gives its expression's value";
}

// Stored text runs as an expression unless it contains CR LF, in which case it is returned as
// written; non-text values come back as stored, and an empty variant gives an empty value.
TEST_F(FR2RunTime, VariableValuesByKind) {
    const struct {
        const char* Name;
        TVariant Stored;
        TValue Expected;
    } cases[] = {
        {"Address", TVariant("Line 1\r\nLine 2"), TValue("Line 1\r\nLine 2")},  // several lines: text as it is
        {"OneLine", TVariant("'Line ' + '1'"), TValue("Line 1")},
        {"Sum", TVariant("Table1.Amount + 1"), TValue(4)},
        {"BareLf", TVariant("1\n+1"), TValue(2)},  // only CR LF marks a text of lines
        {"Number", TVariant(std::int64_t{7}), TValue(7)},
        {"Yes", TVariant(true), TValue(true)},
        {"Blank", TVariant(), TValue()},
    };
    for (const auto& k : cases) Report.Variables.SetVariable(k.Name, k.Stored);
    // Opened here so that Sum reads the first record, where Amount 3 plus 1 gives 4.
    TableRecords.Open();
    Report.PrepareScript();
    for (const auto& k : cases) EXPECT_EQ(Report.CalcInScript(k.Name), k.Expected) << k.Name;

    // A handler built directly has no current report until PrepareFR2Script gives it one.
    auto handler = std::make_shared<TfrxFR2EventsNew>(OptionsFor(App));
    EXPECT_EQ(handler->GetFR2Variable("Address"), TValue()) << "no current report";
    handler->PrepareFR2Script(Report);
    // Names match in any case, and an unknown name gives an empty value rather than an error.
    EXPECT_EQ(handler->GetFR2Variable("SUM"), TValue(4));
    EXPECT_EQ(handler->GetFR2Variable("Unknown"), TValue());
}

// The DialogForm prefix must match case exactly, while the data set name after it may differ in
// case; a name that is not one of the report's data sets gives no value.
TEST_F(FR2RunTime, DialogFormPrefixInExactCaseReachesTheReportsDataSets) {
    Report.PrepareScript();
    EXPECT_EQ(Report.LookUpValue("DialogForm.Customers.\"Name\""), TValue("Bob"));
    EXPECT_EQ(Report.LookUpValue("DialogForm.customers.\"Age\""), TValue(40));
    EXPECT_EQ(Report.LookUpValue("dialogform.Customers.\"Name\""), std::nullopt);
    EXPECT_EQ(Report.LookUpValue("DIALOGFORM.Customers.\"Name\""), std::nullopt);
    EXPECT_EQ(Report.LookUpValue("DialogForm.Others.\"Name\""), std::nullopt);
    // Without a data set reference, the rest is looked up as a component field.
    EXPECT_EQ(Report.LookUpValue("DialogForm.Table1.Amount"), TValue(3));
}

// With ConvertNulls on, null string, integer and boolean fields become empty text, 0 and false,
// while the date-time field stays null; with it off, every field stays null.
TEST_F(FR2RunTime, DialogFormNullsFollowConvertNullsByFieldType) {
    Report.PrepareScript();
    CustomerRecords.Open();
    // Open makes the first record current, so a single Next reaches the second record.
    CustomerRecords.Next();  // the record of nulls
    const struct {
        const char* Field;
        TValue Converted;
    } cases[] = {
        {"Name", TValue("")},
        {"Age", TValue(0)},
        {"Member", TValue(false)},
        {"Born", TValue(TNull{})},
    };
    for (const bool convertNulls : {true, false}) {
        Report.EngineOptions.ConvertNulls = convertNulls;
        for (const auto& k : cases)
            EXPECT_EQ(Report.LookUpValue(std::string("DialogForm.Customers.\"") + k.Field + "\""),
                      convertNulls ? k.Converted : TValue(TNull{}))
                << k.Field << (convertNulls ? " converted" : " kept");
    }
}

// A component field is reached through App as Table.Field, Form.Table.Field or with a quoted field
// name, and its data set is opened if it is closed.
TEST_F(FR2RunTime, DataSetComponentFieldsWithFR2NullHandling) {
    Report.PrepareScript();
    Report.EngineOptions.ConvertNulls = false;  // does not matter here
    EXPECT_FALSE(TableRecords.Active());
    EXPECT_EQ(Report.LookUpValue("Table1.Name"), TValue("Ann"));
    EXPECT_TRUE(TableRecords.Active()) << "opened for the value";
    EXPECT_EQ(Report.LookUpValue("Form1.Table1.\"Amount\""), TValue(3));
    EXPECT_EQ(Report.LookUpValue("Table1.Big"), TValue("12345678901")) << "large integers as text";
    // An unknown field or component gives no value rather than an error.
    EXPECT_EQ(Report.LookUpValue("Table1.Missing"), std::nullopt);
    EXPECT_EQ(Report.LookUpValue("Nobody.Name"), std::nullopt);

    // On the record of nulls, values follow the field type regardless of ConvertNulls: texts and
    // large integers give empty text, integers and date-times give 0, and booleans give false.
    // This differs from the DialogForm path, where a null date-time stays null.
    TableRecords.Next();
    const struct {
        const char* Field;
        TValue Expected;
    } nulls[] = {
        {"Name", TValue("")}, {"Wide", TValue("")}, {"Flag", TValue(false)},
        {"Amount", TValue(0)}, {"Day", TValue(0)}, {"Big", TValue("")},
    };
    for (const auto& k : nulls)
        EXPECT_EQ(Report.LookUpValue(std::string("Table1.") + k.Field), k.Expected) << k.Field;

    // The handler is set while the record of nulls is current, so its text replaces the null value
    // as well.
    TableRecords.FindField("Amount")->OnGetText = [](const TField&) { return std::string("none"); };
    EXPECT_EQ(Report.LookUpValue("Table1.Amount"), TValue("none")) << "a text handler's text wins";
}

// With FailLookups set, the application's look-up fails, and the report raises EClassNotFound
// naming the component.
TEST_F(FR2RunTime, AFailingComponentLookUpIsAMissingError) {
    Report.PrepareScript();
    App.FailLookups = true;
    try {
        Report.LookUpValue("Table1.Name");
        ADD_FAILURE() << "no error";
    } catch (const EClassNotFound& e) {
        EXPECT_STREQ(e.what(), "Missing Table1");
    }
}

// ScriptGet answers from the script's own variables and from FR2 variables evaluated as
// expressions; any other name raises EEvaluationError with the name in quotes.
TEST_F(FR2RunTime, TheScriptsUnknownNamesAreEvaluatedInsideTheRunningProgram) {
    Report.Variables.SetVariable("Total", TVariant("2+3"));
    Report.Script.Variables["Counter"] = TValue(3);
    Report.PrepareScript();
    EXPECT_EQ(Report.ScriptGet("Counter"), TValue(3));
    EXPECT_EQ(Report.ScriptGet("Total"), TValue(5));
    try {
        Report.ScriptGet("Nope");
        ADD_FAILURE() << "no error";
    } catch (const EEvaluationError& e) {
        EXPECT_STREQ(e.what(), "Unknown variable \"Nope\"");
    }
}

// Preparing switches the script to FR2 grammar, where backquotes delimit sets and bracketed text
// is an expression. [My Total] therefore evaluates the variable whose name contains a space: 40 +
// 2, plus 1, gives 43.
TEST_F(FR2RunTime, ScriptCodeReadsFR2Grammar) {
    Report.Variables.SetVariable("My Total", TVariant("40 + 2"));
    Report.PrepareScript();
    EXPECT_EQ(Report.Script.Grammar.SetOpen, '`');
    EXPECT_EQ(Report.Script.Grammar.SetClose, '`');
    EXPECT_TRUE(Report.Script.Grammar.BracketedTextIsExpression);
    EXPECT_EQ(Report.Script.Grammar.VariableDeclaration, 0);
    EXPECT_EQ(Report.CalcInScript("[My Total] + 1"), TValue(43));
}

// Leaving the block ends the scope and restores the built-in PascalScript grammar. Functions
// registered while the scope lived remain but return an empty value, and preparing again makes the
// report answer Total by itself.
TEST(FR2RunTimeInstallation, DoneRestoresTheGrammarAndStrandsPreparedFunctionsSafely) {
    TfrxReport report;
    report.Variables.SetVariable("Total", TVariant("2+3"));
    {
        FR2CompatibilityScope compatibility{ConvertOptions{}};
        report.PrepareScript();
        EXPECT_EQ(report.CalcInScript("Total"), TValue(5));
    }
    EXPECT_EQ(FindScriptGrammar("PascalScript"), BuiltInGrammar("PascalScript"));
    EXPECT_EQ(report.CalcInScript("Total"), TValue()) << "the handler is gone: the function gives nothing";
    report.PrepareScript();
    EXPECT_EQ(report.CalcInScript("Total"), TValue(5)) << "the report's own look-up";
}

}  // namespace
}  // namespace frx
