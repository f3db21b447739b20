/*
 * Exercises the table, query and database components of a data page. It checks which properties
 * each class publishes and in what order, what their attributes and PropData carry once
 * serialized, and how setters keep related values consistent. Links to masters and databases are
 * written by the target's name, while the wrapped platform data set and connection are reached
 * through DataSet() and Connection(). The fixture serializes inside its report, and a few tests
 * use a serializer without a report to show what changes outside one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "fr3model/DataSetItems.h"
#include "fr3model/Database.h"
#include "fr3model/Page.h"
#include "fr3model/Query.h"
#include "fr3model/Report.h"
#include "fr3model/Table.h"
#include "fr3model/Variables.h"
#include "fr3xml/Serializer.h"
#include "support/PublishedNames.h"

namespace frx {
namespace {

// "pLeft" and "pTop" as 8-bit integers 0 each.
constexpr const char* kZeroPosition = "05704C6566740200" "0470546F700200";

struct DataComponents : ::testing::Test {
    TfrxReport report;
    TfrxDataPage* page = &report.Add<TfrxDataPage>();

    // Serializes with the fixture's report as context, which decides whether platform references
    // such as DataSet are written.
    std::string Attributes(const TfrxPersistent& obj) const { return TfrxXMLSerializer(&report).ObjToXML(obj); }
};

// The data sets' code hooks (OnCheckEOF, OnFirst, ...) belong to a host
// application and are never written, so they have no rows.
TEST(DataComponentTables, PropertiesArePublishedInWritingOrder) {
    // Names that every data set class publishes first; tables and queries append their own names
    // after this shared list.
    const std::string dataSet =
        "Name Tag Description Enabled RangeBegin RangeEnd RangeEndCount UserName CloseDataSource FieldAliases "
        "OpenDataSource DataSet DataSource BCDToCurrency Filter Filtered Master ";
    const std::string table = dataSet + "MasterFields TableName IndexName IndexFieldNames Database ";
    const std::string query = dataSet + "IgnoreDupParams Params SQL SQLSchema ";
    const struct {
        const ClassInfo& info;
        std::string names;
    } cases[] = {
        {TfrxIBXTable::StaticClassInfo(), table},
        {TfrxADOTable::StaticClassInfo(), table},
        {TfrxIBXQuery::StaticClassInfo(), query + "Database "},
        {TfrxADOQuery::StaticClassInfo(), query + "CommandTimeout Database LockType "},
        {TfrxIBXDatabase::StaticClassInfo(), "Name Tag Description DatabaseName LoginPrompt Params SQLDialect Connected "},
        {TfrxADODatabase::StaticClassInfo(), "Name Tag Description DatabaseName LoginPrompt Connected "},
        {TfrxParamItem::StaticClassInfo(), "Name DataType Expression "},
        {TfrxDataSetItem::StaticClassInfo(), "DataSet DataSetName "},
        {TfrxVariable::StaticClassInfo(), "InheritedName Name Value "},
    };
    // SCOPED_TRACE tags any mismatch with the class name, since all cases share one EXPECT_EQ.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.info.Name()));
        EXPECT_EQ(test::PublishedNames(c.info), c.names);
    }
}

TEST_F(DataComponents, NamedTableTakesItsNameAsUserNameAndWritesItsPosition) {
    auto* table = &page->Add<TfrxIBXTable>();
    // SetName on a table with no user name copies the name into UserName, which the first
    // attribute then shows.
    table->SetName("Table1");
    table->SetTableName("CUSTOMER");
    table->SetLeft(60.5);  // halves round to even
    // With halves rounding to even, 60.5 becomes 60 and 21.5 becomes 22, and only PropData carries
    // the position; Width and Height are 28 without being set.
    table->SetTop(21.5);
    EXPECT_EQ(table->UserName(), "Table1");
    EXPECT_EQ(table->Width(), 28);
    EXPECT_EQ(table->Height(), 28);
    EXPECT_EQ(Attributes(*table),
              " UserName=\"Table1\" CloseDataSource=\"True\" FieldAliases.Text=\"\" BCDToCurrency=\"False\""
              " TableName=\"CUSTOMER\" PropData=\"05704C656674023C0470546F700216\"");
}

TEST_F(DataComponents, TableWritesItsLinksByName) {
    auto* database = &page->Add<TfrxADODatabase>();
    // CreateUniqueName gives the database the name ADODatabase1, which the detail's Database
    // attribute must show.
    database->CreateUniqueName();
    auto* master = &page->Add<TfrxADOTable>();
    master->SetName("Customers");
    auto* detail = &page->Add<TfrxADOTable>();
    detail->SetName("Orders");
    detail->SetDatabase(database);
    detail->SetMaster(master);
    detail->SetFilter("Total > 0");
    detail->SetFiltered(true);
    detail->SetIndexName("ByCustomer");
    detail->SetUserName("Order lines");
    // Master and Database are written as the names Customers and ADODatabase1, and the '>' in the
    // filter is escaped as &#62;.
    EXPECT_EQ(Attributes(*detail),
              " UserName=\"Order lines\" CloseDataSource=\"True\" FieldAliases.Text=\"\" BCDToCurrency=\"False\""
              " Filter=\"Total &#62; 0\" Filtered=\"True\" Master=\"Customers\" IndexName=\"ByCustomer\""
              " Database=\"ADODatabase1\" PropData=\"" +
                  std::string(kZeroPosition) + "\"");
    // Setting Database also points the wrapped data set's Connection at the database's own
    // connection object.
    EXPECT_EQ(detail->DataSet()->Connection, &database->Connection());
}

TEST_F(DataComponents, MasterFieldsGiveTheWrappedTableFieldNamesBehindAliases) {
    auto* master = &page->Add<TfrxIBXTable>();
    master->FieldAliases.Lines = {"CUST_NO=Customer No"};
    auto* detail = &page->Add<TfrxIBXTable>();
    detail->FieldAliases.Lines = {"ORDER_CUST=Order Customer"};
    detail->SetIndexFieldNames("OLD_INDEX");
    detail->SetMaster(master);
    // Each pair reads detail field = master field, and aliases are turned back into field names on
    // each side. Order Customer becomes ORDER_CUST through the detail's aliases, and Customer No
    // becomes CUST_NO through the master's. KIND has no alias and passes through, while broken has
    // no '=' and is dropped.
    detail->SetMasterFields("Order Customer=Customer No;KIND=KIND;broken");
    // The text is kept exactly as set; the derived detail names replace OLD_INDEX in
    // IndexFieldNames, and the master names go to the wrapped table.
    EXPECT_EQ(detail->MasterFields(), "Order Customer=Customer No;KIND=KIND;broken");
    EXPECT_EQ(detail->IndexFieldNames(), "ORDER_CUST;KIND");
    EXPECT_EQ(static_cast<TDataAccessTable*>(detail->DataSet())->MasterFields, "CUST_NO;KIND");
}

TEST_F(DataComponents, PlatformReferencesAreWrittenOnlyOutsideAReport) {
    // A null owner puts the table outside any report, and a serializer given no report then writes
    // the wrapped data set's name as DataSet.
    TfrxIBXTable table(nullptr);
    table.SetName("Table1");
    table.DataSet()->SetName("WrappedTable");
    const std::string outside = TfrxXMLSerializer(nullptr).ObjToXML(table);
    EXPECT_EQ(outside,
              " UserName=\"Table1\" CloseDataSource=\"True\" FieldAliases.Text=\"\" DataSet=\"WrappedTable\""
              " BCDToCurrency=\"False\"");

    auto* inReport = &page->Add<TfrxIBXTable>();
    inReport->SetName("Table2");
    inReport->DataSet()->SetName("WrappedTable");
    // Inside a report the same reference is left out of the attributes.
    EXPECT_EQ(Attributes(*inReport).find("DataSet="), std::string::npos);
}

TEST_F(DataComponents, SettingDataSetOrDataSourceClearsTheOther) {
    TfrxDBDataset dataSet(nullptr);
    TDataAccessTable table;
    TDataAccessSource source;
    source.SetName("Source1");
    // Setting the data source after the data set clears the data set, and the reverse below clears
    // the data source, so only one link is held at a time.
    dataSet.SetDataSet(&table);
    dataSet.SetDataSource(&source);
    EXPECT_EQ(dataSet.DataSet(), nullptr);
    // This data set writes CloseDataSource False where the tables write True, and here it has no
    // UserName attribute or PropData.
    EXPECT_EQ(TfrxXMLSerializer(nullptr).ObjToXML(dataSet),
              " CloseDataSource=\"False\" FieldAliases.Text=\"\" DataSource=\"Source1\" BCDToCurrency=\"False\"");
    dataSet.SetDataSet(&table);
    EXPECT_EQ(dataSet.DataSource(), nullptr);
}

TEST_F(DataComponents, QueryWritesItsParametersAsDefinedData) {
    auto* query = &page->Add<TfrxIBXQuery>();
    query->CreateUniqueName();
    // The SQL names two parameters, ID and D, and its two lines are written joined by &#13;&#10;,
    // the escaped CR LF.
    query->SetSQL(TStringList{"select * from T", "where ID = :ID and D = :D"});
    query->ParamByName("ID").DataType = TFieldType::ftInteger;
    // The lower-case name reaches the same parameter as ID: the expected data holds two entries,
    // one per name in the SQL.
    query->ParamByName("id").Expression = "1";
    EXPECT_EQ(Attributes(*query),
              " UserName=\"IBXQuery1\" CloseDataSource=\"True\" FieldAliases.Text=\"\" BCDToCurrency=\"False\""
              " IgnoreDupParams=\"False\" SQL.Text=\"select * from T&#13;&#10;where ID = :ID and D = :D\""
              " PropData=\"" +
                  std::string(kZeroPosition) +
                  "0A506172616D6574657273"  // "Parameters"
                  "01"                      // list of parameters
                  "01062E"                  // list holding a 46-byte string
                  "204E616D653D224944222044617461547970653D226674496E7465676572222045787072657373696F6E3D223122"
                  "00"
                  "01061E"  // 30 bytes
                  "204E616D653D2244222044617461547970653D226674556E6B6E6F776E22"
                  "00"
                  "00\"");
}

TEST_F(DataComponents, NewAdoQueryWritesTimeoutLockTypeAndAnEmptyParameterList) {
    auto* query = &page->Add<TfrxADOQuery>();
    query->CreateUniqueName();
    // A new ADO query writes CommandTimeout 30 and LockType ltReadOnly, and still writes the
    // Parameters entry with an empty list.
    EXPECT_EQ(Attributes(*query),
              " UserName=\"ADOQuery1\" CloseDataSource=\"True\" FieldAliases.Text=\"\" BCDToCurrency=\"False\""
              " IgnoreDupParams=\"False\" SQL.Text=\"\" CommandTimeout=\"30\" LockType=\"ltReadOnly\""
              " PropData=\"" +
                  std::string(kZeroPosition) + "0A506172616D65746572730100\"");
}

TEST_F(DataComponents, QueryLinksToItsDatabase) {
    // An IBX database named Db sits on the same page, but the ADO query is linked only to AdoDb.
    auto* database = &page->Add<TfrxIBXDatabase>();
    database->SetName("Db");
    auto* query = &page->Add<TfrxADOQuery>();
    auto* adoDatabase = &page->Add<TfrxADODatabase>();
    adoDatabase->SetName("AdoDb");
    query->SetDatabase(adoDatabase);
    // Zero and a non-default lock type are written as set, in the published order CommandTimeout,
    // Database, LockType.
    query->SetCommandTimeout(0);
    query->SetLockType(TADOLockType::ltBatchOptimistic);
    const std::string attributes = Attributes(*query);
    EXPECT_NE(attributes.find(" CommandTimeout=\"0\" Database=\"AdoDb\" LockType=\"ltBatchOptimistic\" PropData="),
              std::string::npos)
        << attributes;
    auto* ibxQuery = &page->Add<TfrxIBXQuery>();
    // The IBX query writes its Database after SQL.Text and, like the tables, shares the database's
    // connection.
    ibxQuery->SetDatabase(database);
    EXPECT_NE(Attributes(*ibxQuery).find(" SQL.Text=\"\" Database=\"Db\" PropData="), std::string::npos);
    EXPECT_EQ(ibxQuery->DataSet()->Connection, &database->Connection());
}

TEST_F(DataComponents, NewIbxDatabaseWritesDialectButNoLoginPrompt) {
    auto* database = &page->Add<TfrxIBXDatabase>();
    // A new IBX database writes an empty Params.Text and SQLDialect 3 but no LoginPrompt, which
    // appears below only after being set to False.
    EXPECT_EQ(Attributes(*database), " Params.Text=\"\" SQLDialect=\"3\" PropData=\"" + std::string(kZeroPosition) + "\"");

    database->SetDatabaseName("srv:C:\\db\\shop.gdb");
    database->SetLoginPrompt(false);
    // Params lines are joined with the escaped CR LF, as SQL lines are.
    database->SetParams(TStringList{"user_name=SYSDBA", "lc_ctype=UTF8"});
    database->SetSQLDialect(1);
    database->SetConnected(true);
    EXPECT_EQ(Attributes(*database),
              " DatabaseName=\"srv:C:\\db\\shop.gdb\" LoginPrompt=\"False\""
              " Params.Text=\"user_name=SYSDBA&#13;&#10;lc_ctype=UTF8\" SQLDialect=\"1\" Connected=\"True\""
              " PropData=\"" +
                  std::string(kZeroPosition) + "\"");
}

TEST_F(DataComponents, AdoDatabaseWritesConnectionStringAndFlags) {
    auto* database = &page->Add<TfrxADODatabase>();
    // A negative Left changes only PropData; an ADO database at its defaults writes no other
    // attribute.
    database->SetLeft(-1000);
    EXPECT_EQ(Attributes(*database), " PropData=\"05704C6566740318FC0470546F700200\"");
    database->SetDatabaseName("Provider=SQLOLEDB;Data Source=.");
    database->SetLoginPrompt(false);
    database->SetConnected(true);
    EXPECT_EQ(Attributes(*database),
              " DatabaseName=\"Provider=SQLOLEDB;Data Source=.\" LoginPrompt=\"False\" Connected=\"True\""
              " PropData=\"05704C6566740318FC0470546F700200\"");
}

TEST_F(DataComponents, BlankUserNameIsRefusedAndTheOldOneKept) {
    auto* table = &page->Add<TfrxADOTable>();
    table->SetName("Table1");
    // Empty and whitespace-only names, tabs included, are each refused.
    for (const char* blank : {"", "   ", " \t "}) {
        try {
            table->SetUserName(blank);
            // Reached only if the setter returns normally; FAIL ends the test there.
            FAIL() << "accepted \"" << blank << "\"";
        } catch (const std::invalid_argument& e) {
            // The setter throws std::invalid_argument with this fixed message.
            EXPECT_STREQ(e.what(), "无效属性值");
        }
        // The rejected value never replaces the earlier user name.
        EXPECT_EQ(table->UserName(), "Table1");
    }
}

TEST_F(DataComponents, RenamingKeepsAUserNameOnceThereIsOne) {
    auto* table = &page->Add<TfrxADOTable>();
    table->SetName("Table1");
    // The second rename leaves UserName at Table1, since the first SetName already filled it.
    table->SetName("Table2");
    EXPECT_EQ(table->UserName(), "Table1");
}

TEST_F(DataComponents, DataSetsAreCreatedByClassName) {
    for (const ClassInfo* info : {&TfrxIBXTable::StaticClassInfo(), &TfrxADOTable::StaticClassInfo(),
                                  &TfrxIBXQuery::StaticClassInfo(), &TfrxADOQuery::StaticClassInfo(),
                                  &TfrxIBXDatabase::StaticClassInfo(), &TfrxADODatabase::StaticClassInfo(),
                                  &TfrxDBDataset::StaticClassInfo()}) {
        // Create returns a factory, which must be set before it is called below with the page as
        // parent.
        ASSERT_NE(info->Create(), nullptr) << info->Name();
        // The factory builds the component on the given page, so its class name and parent can be
        // checked.
        TfrxComponent* c = &info->Create()(*page);
        EXPECT_EQ(c->ClassName(), info->Name());
        EXPECT_EQ(c->Parent(), page);
    }
}

}  // namespace
}  // namespace frx
