/*
 * Tests how dotted names from FR2 reports are resolved against the components of a
 * TestApplication. FindComponentByPath walks a path of owned components. ResolveComponentField
 * splits a name into a component and a field that the component's data set actually lists.
 * ConvertFieldReference maps such a reference to the enabled TfrxDBDataset that wraps the data
 * set. These lookups go through a NameScope built from the report and the application, so whether
 * a form holds the report decides which single names are found. GetDatasetAndField is tested
 * separately, on a report's own data sets matched by name or user name.
 */
#include <gtest/gtest.h>

#include <string>

#include "converter/ComponentField.h"
#include "converter/ComponentPath.h"
#include "converter/FieldReference.h"
#include "fr3model/DatasetAndField.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "support/TestApplication.h"

namespace frx {
namespace {

using test::TestApplication;

// Longer than 255 characters: field names are kept whole, never cut short.
const std::string kLongField(300, 'F');

// Form1 holds the report and owns Table1 and Button1; the data module
// DataModule1 owns ADOTable1 and Frame1, which owns Query1.
class NameResolutionTest : public ::testing::Test {
protected:
    // Table2 is added last and wrapped only by a disabled wrapper, so references to it are never
    // converted.
    NameResolutionTest() {
        TfrxComponent& form = app.AddForm("Form1");
        app.Hold(report, form);
        table1 = &app.AddTable(form, "Table1", {"ID", "Amount", "Net.Total", kLongField});
        app.AddComponent(form, "Button1");
        TfrxComponent& module = app.AddForm("DataModule1");
        adoTable1 = &app.AddTable(module, "ADOTable1", {"Name"});
        TfrxComponent& frame = app.AddComponent(module, "Frame1");
        query1 = &app.AddTable(frame, "Query1", {"Total"});
        table2 = &app.AddTable(form, "Table2", {"ID"});

        app.AddWrapper("Orders", table1);
        app.AddWrapper("Customers", adoTable1);
        app.AddWrapper("Totals", query1);
        app.AddWrapper("Disabled", table2).Enabled = false;
    }

    // Built anew on each call, so changes a test makes to app take effect.
    NameScope Scope() const { return ReportNameScope(report, app); }

    TfrxReport report;
    TestApplication app;
    TDataAccessTable* table1 = nullptr;
    TDataAccessTable* adoTable1 = nullptr;
    TDataAccessTable* query1 = nullptr;
    TDataAccessTable* table2 = nullptr;
};

TEST_F(NameResolutionTest, ResolvesComponentAndField) {
    struct Case {
        std::string name;
        std::string component;  // empty: none
        std::string field;
    };
    const Case cases[] = {
        {R"(Table1."Amount")", "Table1", "Amount"},
        {"Table1.Amount", "Table1", "Amount"},
        {R"(table1."amount")", "Table1", "amount"},  // the field as written
        {R"(Table1."Missing")", "Table1", ""},
        {R"(Table1."Net.Total")", "Table1", "Net.Total"},  // no split inside quotes
        {R"(Table1."")", "Table1", ""},
        {"Table1.\"" + kLongField + "\"", "Table1", kLongField},
        {"Table1." + kLongField, "Table1", kLongField},
        {R"(Button1."Amount")", "Button1", ""},  // not a data set
        {R"(Nope."Amount")", "", ""},
        {R"(DataModule1.ADOTable1."Name")", "ADOTable1", "Name"},
        {R"(datamodule1.adotable1.Name)", "ADOTable1", "Name"},
        {R"(DataModule1.Frame1.Query1."Total")", "Query1", "Total"},
        {R"(Unknown.ADOTable1."Name")", "", ""},
        {R"(DataModule1.Nope.Query1."Total")", "", ""},
        {"DataModule1.ADOTable1.", "", ""},  // the field part is missing
        {"DataModule1.Frame1.Query1.Total.X", "", ""},
        {R"("Amount")", "Table2", ""},  // no dot: a field of the default component
        {R"("ID")", "Table2", "ID"},
        {"", "Table2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A dotted name replaces component with what its path finds, or with null. The field comes
        // back as written, case included, only if the data set lists it, otherwise empty. Quotes
        // keep dots inside the field, and a path with an extra part or a missing field finds
        // nothing.
        TfrxComponent* component = table2;  // the default, replaced when the name has a dot
        EXPECT_EQ(ResolveComponentField(Scope(), c.name, component), c.field);
        EXPECT_EQ(component ? component->Name() : "", c.component);
    }
}

TEST_F(NameResolutionTest, NameWithoutDotIsAFieldOfTheDefaultComponent) {
    for (const std::string name : {"Amount", R"("Amount")", "amount"}) {
        SCOPED_TRACE(name);
        TfrxComponent* component = table1;
        // Without a dot the default component is kept and the name, with its quotes stripped, is
        // returned. Lower-case "amount" is accepted too, so fields match without regard to case.
        EXPECT_EQ(ResolveComponentField(Scope(), name, component), std::string(StripDoubleQuotes(name)));
        EXPECT_EQ(component, table1);
    }
    TfrxComponent* none = nullptr;
    // With no default component there is nothing to look in: the result is empty and the pointer
    // stays null.
    EXPECT_EQ(ResolveComponentField(Scope(), "Amount", none), "");
    EXPECT_EQ(none, nullptr);
}

TEST_F(NameResolutionTest, StripsOnlyWholeDoubleQuotes) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Amount")", "Amount"}, {R"("A")", "A"}, {R"("")", R"("")"}, {R"(")", R"(")"},
        {R"("Amount)", R"("Amount)"}, {"'Amount'", "'Amount'"}, {R"("名称")", "名称"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(StripDoubleQuotes(name), expected) << name;
}

TEST_F(NameResolutionTest, FieldsOfADataSetThatCannotListThemAreNone) {
    // A data set that cannot be opened lists no fields. Its component is still found; only the
    // field is lost.
    app.Unopenable.push_back(table1);
    TfrxComponent* component = nullptr;
    EXPECT_EQ(ResolveComponentField(Scope(), R"(Table1."Amount")", component), "");
    EXPECT_EQ(component, table1);
    EXPECT_EQ(CheckFieldName(app, nullptr, "Amount"), "");
}

TEST_F(NameResolutionTest, FindsComponentsByPath) {
    EXPECT_EQ(FindComponentByPath(Scope(), "Table1"), table1);
    EXPECT_EQ(FindComponentByPath(Scope(), "TABLE1"), table1);
    // A single name is looked up only among components owned by the form holding the report,
    // without regard to case. A dotted path starts at a top-level form, so Form1.Table1 works too.
    EXPECT_EQ(FindComponentByPath(Scope(), "ADOTable1"), nullptr);  // not owned by the holder
    EXPECT_EQ(FindComponentByPath(Scope(), "DataModule1.ADOTable1"), adoTable1);
    EXPECT_EQ(FindComponentByPath(Scope(), "DataModule1.Frame1.Query1"), query1);
    EXPECT_EQ(FindComponentByPath(Scope(), "DataModule1.Frame1.Query1.X"), nullptr);
    EXPECT_EQ(FindComponentByPath(Scope(), "Form1.Table1"), table1);
    EXPECT_EQ(FindComponentByPath(Scope(), "Nope.Table1"), nullptr);

    TfrxReport unheld;
    // For a report that no form holds, no single name is found, but full paths from a form still
    // resolve.
    EXPECT_EQ(FindComponentByPath(ReportNameScope(unheld, app), "Table1"), nullptr);
    EXPECT_EQ(FindComponentByPath(ReportNameScope(unheld, app), "DataModule1.ADOTable1"), adoTable1);
}

TEST_F(NameResolutionTest, FailingLookUpBecomesMissingComponent) {
    // With failing look-ups every path ends in EClassNotFound with the message "Missing " followed
    // by the whole path. ResolveComponentField passes the error on instead of returning empty.
    app.FailLookups = true;
    for (const std::string path : {"Table1", "DataModule1.ADOTable1", "DataModule1.Frame1.Query1"}) {
        try {
            FindComponentByPath(Scope(), path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const EClassNotFound& e) {
            EXPECT_EQ(std::string(e.what()), "Missing " + path);
        }
    }
    TfrxComponent* component = nullptr;
    EXPECT_THROW(ResolveComponentField(Scope(), R"(Table1."Amount")", component), EClassNotFound);
}

TEST_F(NameResolutionTest, ConvertsFieldAndControlReferences) {
    // A resolved reference becomes the wrapper's name with the field in quotes, even when the
    // field was stored unquoted. The DialogForm prefix is dropped regardless of case, unless
    // nothing follows it. Anything that does not resolve to an enabled wrapper and a listed field
    // stays as it was.
    const std::pair<std::string, std::string> cases[] = {
        {R"(Table1."Amount")", R"(Orders."Amount")"},
        {"Table1.Amount", R"(Orders."Amount")"},
        {R"(DataModule1.ADOTable1."Name")", R"(Customers."Name")"},
        {R"(DataModule1.Frame1.Query1."Total")", R"(Totals."Total")"},
        {"DialogForm.Edit1.Text", "Edit1.Text"},
        {"dialogform.Edit1", "Edit1"},
        {R"(DialogForm.Table1."ID")", R"(Orders."ID")"},
        {"DialogForm", "DialogForm"},
        {R"(Table2."ID")", R"(Table2."ID")"},  // its only wrapper is disabled
        {R"(Table1."Missing")", R"(Table1."Missing")"},
        {R"(Nope."Amount")", R"(Nope."Amount")"},
        {"Amount", "Amount"},
        {"PAGE#", "PAGE#"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(ConvertFieldReference(Scope(), name), expected) << name;
}

TEST_F(NameResolutionTest, DialogPrefixDropKeepsLongRestWhole) {
    const std::string rest = "Edit1.Text + '" + std::string(300, 'x') + "'";
    // The rest after the prefix is over 300 characters long and must come back whole.
    EXPECT_EQ(ConvertFieldReference(Scope(), "DialogForm." + rest), rest);
}

TEST_F(NameResolutionTest, WrapperIsTheFirstEnabledNamedOne) {
    TestApplication other;
    TfrxComponent& form = other.AddForm("Form1");
    TDataAccessTable& table = other.AddTable(form, "Table1", {"ID"});
    other.AddWrapper("Off", &table).Enabled = false;
    other.AddWrapper("", &table);
    TfrxDBDataset& first = other.AddWrapper("First", &table);
    other.AddWrapper("Second", &table);
    // The disabled wrapper and the unnamed one are passed over, and the first remaining wrapper in
    // order of adding wins. A component with no wrapper, or null, gives none.
    EXPECT_EQ(FindDBDatasetFor(other, &table), &first);
    EXPECT_EQ(FindDBDatasetFor(other, &form), nullptr);
    EXPECT_EQ(FindDBDatasetFor(other, nullptr), nullptr);
}

TEST(GetDatasetAndFieldTest, SplitsUserNameAndField) {
    TfrxReport report;
    auto* page = &report.Add<TfrxDataPage>();
    auto* orders = &page->Add<TfrxDBDataset>();
    orders->SetName("Orders");
    auto* names = &page->Add<TfrxDBDataset>();
    names->SetName("Names");
    names->SetUserName("名单");
    report.DataSets.Add(orders);
    report.DataSets.Add(names);

    struct Case {
        std::string text;
        TfrxDataSet* dataSet;
        std::string field;
    };
    // Data sets match by Name or UserName, regardless of case. The field is what follows the
    // opening quote, minus its last character, so a missing closing quote costs a character of the
    // name. An unknown data set still yields the field, while an unquoted field yields nothing.
    const Case cases[] = {
        {R"(Orders."Amount")", orders, "Amount"},
        {R"(orders."Amount")", orders, "Amount"},
        {R"(名单."名称")", names, "名称"},
        {R"(Orders."Net.Total")", orders, "Net.Total"},
        {R"(Orders.")", orders, ""},
        {R"(Orders."名)", orders, ""},  // no closing quote: the last character goes all the same
        {R"(Unknown."Amount")", nullptr, "Amount"},
        {"Orders.Amount", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DatasetAndField found = GetDatasetAndField(report, c.text);
        EXPECT_EQ(found.DataSet, c.dataSet);
        EXPECT_EQ(found.Field, c.field);
    }
}

}  // namespace
}  // namespace frx
