/*
 * Tests the reader for FR2 ADO and IBX database, table and query records. Each test builds a
 * binary stream with Fr2Builder, converts it, and checks the FR3 components, the links between
 * them, their parameters and the log notes. Each Write helper lays out one add-in record field by
 * field, in the order the reader must consume it, and picks the layout from the object version
 * HVersion*10+LVersion. Records written with seekNext false carry no next-record position. The
 * sentinel database written after such a record is found with the right name only when the reader
 * consumed exactly that record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/QueryParamsReader.h"
#include "fr3model/Database.h"
#include "fr3model/Query.h"
#include "fr3model/Table.h"
#include "support/Fr2Records.h"
#include "support/RecordReaderTest.h"

namespace frx {
namespace {

using test::Fr2Builder;
using test::ViewRecordFields;

// Gives every component the object version major.minor (default 2.1, that is 21 in the
// HVersion*10+LVersion form the writers test) and a fixed position of 30,40 with a 28x28 size. The
// database placement test expects exactly that 30,40 back as Left and Top.
ViewRecordFields View(std::string name, std::uint8_t major = 2, std::uint8_t minor = 1) {
    ViewRecordFields v;
    v.Name = std::move(name);
    v.HVersion = major;
    v.LVersion = minor;
    v.X = 30;
    v.Y = 40;
    v.Width = 28;
    v.Height = 28;
    return v;
}

// With `seekNext` false the next-record position stays 0, so the record loop
// goes on where the reader stopped: the reader must consume exactly its record.
void EndRecord(Fr2Builder& b, std::size_t nextAt, bool seekNext) {
    if (seekNext) test::EndObjectRecord(b, nextAt);
}

// Inputs for one ADO or IBX database record. Dialect 3 is also what the reader reports when the
// record stores no dialect, so the tests set Dialect to 1 to tell a stored value from the default.
struct DatabaseFields {
    ViewRecordFields View;
    std::string DatabaseName;
    bool LoginPrompt = true;
    std::int32_t Dialect = 3;  // IBX, stored above object version 20
    std::vector<std::string> Params;  // IBX
    bool Connected = false;
};

// The view gets object version 2.minor, so minor 0 gives version 20, at which WriteIBXDatabase
// leaves the dialect out.
DatabaseFields Database(std::string name, std::string databaseName = {}, std::uint8_t minor = 1) {
    DatabaseFields f;
    f.View = View(std::move(name), 2, minor);
    f.DatabaseName = std::move(databaseName);
    return f;
}

// ADO database layout: view record, counted database name, then one byte for login prompt and one
// for connected. nextAt marks where the next-record position belongs, and it stays 0 unless
// EndRecord writes it.
void WriteADODatabase(Fr2Builder& b, const DatabaseFields& f, bool seekNext = true) {
    const std::size_t nextAt = test::BeginAddInRecord(b, "TfrADODatabase", 0);
    test::WriteViewRecord(b, f.View);
    b.CountedString(f.DatabaseName).Byte(f.LoginPrompt).Byte(f.Connected);
    EndRecord(b, nextAt, seekNext);
}

void WriteIBXDatabase(Fr2Builder& b, const DatabaseFields& f, bool seekNext = true) {
    const std::size_t nextAt = test::BeginAddInRecord(b, "TfrIBXDatabase", 0);
    test::WriteViewRecord(b, f.View);
    b.CountedString(f.DatabaseName).Byte(f.LoginPrompt);
    // The dialect is stored only when the object version exceeds 20: 2.1 gives 21 and writes it,
    // while 2.0 gives 20 and skips it. A reader using another threshold would shift every later
    // field.
    if (f.View.HVersion * 10 + f.View.LVersion > 20) b.Int(f.Dialect);
    // The connection parameters follow as an FR memo, and the connected byte comes last, after
    // them.
    b.FRMemo(f.Params).Byte(f.Connected);
    EndRecord(b, nextAt, seekNext);
}

// Field definitions in the form the object version selects: one entry with
// and one without the details.
void WriteFieldDefinitions(Fr2Builder& b, const ViewRecordFields& v) {
    // Two entries follow. Above version 10 each entry has a byte, its name, a byte and a size
    // word, and only ID is followed by four strings. At 10 and below the NAME entry ends right
    // after its name. The two forms consume different byte counts, so a reader using the wrong
    // form misreads everything after the definitions.
    b.Word(2);
    if (v.HVersion * 10 + v.LVersion > 10) {
        b.Byte(1).CountedString("ID").Byte(1).Word(4);
        b.CountedString("a").CountedString("b").CountedString("c").CountedString("d");
        b.Byte(1).CountedString("NAME").Byte(0).Word(20);
    } else {
        b.Byte(1).CountedString("ID").Byte(3).Word(4);
        b.CountedString("a").CountedString("b").CountedString("c").CountedString("d");
        b.Byte(0).CountedString("NAME");
    }
}

// Inputs shared by all table and query writers. Every writer emits its string fields whatever
// their value, so Filter, Master and the rest go out as empty counted strings unless a test sets
// them.
struct DataSetFields {
    ViewRecordFields View;
    std::string Database = "Db";
    std::string Filter;
    std::string Master;
    // Tables
    std::string TableName = "ORDERS";
    std::string IndexName;
    std::string IndexFieldNames;  // IBX
    std::string MasterFields;
    // Queries
    std::vector<std::string> SQL;
    // Type is the stored type index. The type-index test maps 0 to 10 in the order of its expected
    // array, and index 12 falls back to ftString with a log note. Expression is FR2 text that
    // ParamExpressionFromFR2 converts.
    struct Param {
        std::uint16_t Type;
        std::string Expression;
    };
    std::vector<Param> Params;
};

// Defaults to object version 2.1, the same default as View.
DataSetFields DataSet(std::string name, std::uint8_t major = 2, std::uint8_t minor = 1) {
    DataSetFields f;
    f.View = View(std::move(name), major, minor);
    return f;
}

void WriteADOTable(Fr2Builder& b, const DataSetFields& f, bool seekNext = true) {
    const std::size_t nextAt = test::BeginAddInRecord(b, "TfrADOTable", 0);
    test::WriteViewRecord(b, f.View);
    b.CountedString(f.Database).CountedString(f.Filter).CountedString(f.IndexName);
    b.CountedString(f.MasterFields).CountedString(f.Master).CountedString(f.TableName);
    b.Byte(0);
    // The second unused byte depends on LVersion alone: 2.1 writes one byte, 2.2 writes two, and
    // 0.0 writes one.
    if (f.View.LVersion > 1) b.Byte(0);
    WriteFieldDefinitions(b, f.View);
    EndRecord(b, nextAt, seekNext);
}

// ADO and IBX queries differ only in their unused bytes.
void WriteQuery(Fr2Builder& b, std::string_view className, const DataSetFields& f, bool seekNext) {
    const std::size_t nextAt = test::BeginAddInRecord(b, className, 0);
    test::WriteViewRecord(b, f.View);
    // Query layout: counted database, filter and master, then the SQL as an FR memo, the unused
    // byte or bytes, and the field definitions.
    b.CountedString(f.Database).CountedString(f.Filter).CountedString(f.Master).FRMemo(f.SQL);
    b.Byte(0);
    // Only the ADO query gets the second unused byte above LVersion 1; the IBX query always writes
    // one.
    if (className == "TfrADOQuery" && f.View.LVersion > 1) b.Byte(0);
    WriteFieldDefinitions(b, f.View);
    // The count is of the stored entries, which may exceed the parameters named in the SQL text.
    // The reader then drops the extra entries and notes how many it dropped.
    b.Word(static_cast<std::uint16_t>(f.Params.size()));
    for (const auto& p : f.Params) b.Word(p.Type).Word(0xFFFF).CountedString(p.Expression);
    EndRecord(b, nextAt, seekNext);
}

void WriteADOQuery(Fr2Builder& b, const DataSetFields& f, bool seekNext = true) {
    WriteQuery(b, "TfrADOQuery", f, seekNext);
}

void WriteIBXQuery(Fr2Builder& b, const DataSetFields& f, bool seekNext = true) {
    WriteQuery(b, "TfrIBXQuery", f, seekNext);
}

void WriteIBXTable(Fr2Builder& b, const DataSetFields& f, bool seekNext = true) {
    const std::size_t nextAt = test::BeginAddInRecord(b, "TfrIBXTable", 0);
    test::WriteViewRecord(b, f.View);
    // The IBX table orders its fields differently from the ADO table. The table name comes right
    // after the database, and IndexFieldNames sits between the index name and the master fields. A
    // single unused byte follows at every version.
    b.CountedString(f.Database).CountedString(f.TableName).CountedString(f.Filter).CountedString(f.IndexName);
    b.CountedString(f.IndexFieldNames).CountedString(f.MasterFields).CountedString(f.Master);
    b.Byte(0);
    WriteFieldDefinitions(b, f.View);
    EndRecord(b, nextAt, seekNext);
}

// Read after a record written without a next-record position: it comes out
// right only when the reader before it consumed exactly its record.
void WriteSentinel(Fr2Builder& b) { WriteADODatabase(b, Database("Sentinel", "after")); }

// Adds two checks on top of RecordReaderTest: that the sentinel was read, and a flat list of log
// notes.
class DataComponentReaderTest : public test::RecordReaderTest {
protected:
    void ExpectSentinelRead() const {
        // Fails when any record without a next-record position before the sentinel was read short
        // or long, because the sentinel's fields would then come from the wrong bytes.
        EXPECT_EQ(Find<TfrxADODatabase>("Sentinel").DatabaseName(), "after");
    }

    // Every note of the log, in record order.
    std::vector<std::string> LogNotes() const {
        std::vector<std::string> notes;
        for (const RecordLogEntry& e : log.Entries) notes.insert(notes.end(), e.Notes.begin(), e.Notes.end());
        return notes;
    }
};

// Both minors are written without next-record positions, so reading the wrong number of unused
// bytes shows up in the sentinel check. Filtered comes out true because the filter holds more than
// blanks.
TEST_F(DataComponentReaderTest, AdoTableReadsOneUnusedByteAtMinorVersion1AndTwoFrom2) {
    for (std::uint8_t minor : {1, 2}) {
        SCOPED_TRACE(minor);
        Fr2Builder b = test::DialogStream(25);
        DataSetFields f = DataSet("Orders", 2, minor);
        f.Filter = "TOTAL > 0";
        f.IndexName = "BY_CUSTOMER";
        f.TableName = "ORDERS";
        WriteADOTable(b, f, false);
        WriteSentinel(b);
        Convert(b);

        const auto& table = Find<TfrxADOTable>("Orders");
        EXPECT_EQ(table.Filter(), "TOTAL > 0");
        EXPECT_TRUE(table.Filtered());
        EXPECT_EQ(table.IndexName(), "BY_CUSTOMER");
        EXPECT_EQ(table.TableName(), "ORDERS");
        ExpectSentinelRead();
    }
}

TEST_F(DataComponentReaderTest, IbxDatabaseStoresTheSqlDialectFromObjectVersion21) {
    struct Case {
        std::uint8_t Minor;
        int Dialect;
    };
    // Minor 0 gives version 20, so no dialect is stored and the reader reports 3 even though
    // Dialect was set to 1. Minor 1 gives version 21, and the stored 1 comes back.
    for (const Case c : {Case{0, 3}, Case{1, 1}}) {
        SCOPED_TRACE(c.Minor);
        Fr2Builder b = test::DialogStream(25);
        DatabaseFields f = Database("Ib", "server:/data/shop.gdb", c.Minor);
        f.LoginPrompt = false;
        f.Dialect = 1;
        f.Params = {"user_name=SYSDBA", "lc_ctype=WIN1251"};
        WriteIBXDatabase(b, f, false);
        WriteSentinel(b);
        Convert(b);

        const auto& database = Find<TfrxIBXDatabase>("Ib");
        EXPECT_EQ(database.DatabaseName(), "server:/data/shop.gdb");
        EXPECT_FALSE(database.LoginPrompt());
        EXPECT_EQ(database.SQLDialect(), c.Dialect);
        EXPECT_EQ(database.Params().Lines, (std::vector<std::string>{"user_name=SYSDBA", "lc_ctype=WIN1251"}));
        EXPECT_FALSE(database.Connected());
        ExpectSentinelRead();
    }
}

// Nothing connects during a conversion: the flag is kept, and the note about
// it does not repeat the connection string, which may hold a password.
TEST_F(DataComponentReaderTest, DatabaseStoredAsConnectedKeepsTheFlag) {
    Fr2Builder b = test::DialogStream(25);
    DatabaseFields ado = Database("Ado", "Provider=SQLOLEDB;Password=secret");
    ado.Connected = true;
    WriteADODatabase(b, ado);
    DatabaseFields ibx = Database("Ib", "secret.gdb");
    ibx.Params = {"password=secret"};
    ibx.Connected = true;
    WriteIBXDatabase(b, ibx);
    Convert(b);

    EXPECT_TRUE(Find<TfrxADODatabase>("Ado").Connected());
    EXPECT_TRUE(Find<TfrxIBXDatabase>("Ib").Connected());
    // Exactly one note per connected database. Each note must mention the connected state and must
    // not contain "secret", which appears in the ADO connection string and in the IBX database
    // name and parameters.
    const auto notes = LogNotes();
    ASSERT_EQ(notes.size(), 2u);
    for (const std::string& note : notes) {
        EXPECT_NE(note.find("connected"), std::string::npos) << note;
        EXPECT_EQ(note.find("secret"), std::string::npos) << note;
    }
}

TEST_F(DataComponentReaderTest, FilteredOnlyForAFilterWithMoreThanBlanks) {
    struct Case {
        std::string Filter;
        bool Filtered;
    };
    // Blank means spaces and tabs here. The empty filter and the whitespace-only filter both leave
    // Filtered false, and Filter keeps every case's text unchanged.
    for (const Case& c : {Case{"", false}, Case{"  \t ", false}, Case{" NAME = 'A' ", true}}) {
        SCOPED_TRACE(c.Filter);
        Fr2Builder b = test::DialogStream(25);
        DataSetFields f = DataSet("T");
        f.Filter = c.Filter;
        WriteIBXTable(b, f);
        Convert(b);

        const auto& table = Find<TfrxIBXTable>("T");
        EXPECT_EQ(table.Filter(), c.Filter);
        EXPECT_EQ(table.Filtered(), c.Filtered);
    }
}

TEST_F(DataComponentReaderTest, DatabaseAndMasterReferencesResolveAfterReading) {
    Fr2Builder b = test::DialogStream(25);
    // The detail comes before its master and its database: references wait
    // until everything is read.
    DataSetFields detail = DataSet("Orders");
    detail.Database = "Shop";
    detail.Master = "Customers";
    detail.MasterFields = "CUST_NO=CUST_NO";
    WriteADOTable(b, detail);
    DataSetFields master = DataSet("Customers");
    master.Database = "Shop";
    WriteADOTable(b, master);
    // Lost names a database and a master that exist nowhere in the stream, and both links must
    // come out null instead of failing the conversion.
    DataSetFields lost = DataSet("Lost");
    lost.Database = "Nowhere";
    lost.Master = "Nobody";
    WriteADOTable(b, lost);
    // The database is the last record, so the earlier tables can only be linked once the whole
    // stream has been read.
    WriteADODatabase(b, Database("Shop"));
    Convert(b);

    const auto& database = Find<TfrxADODatabase>("Shop");
    const auto& customers = Find<TfrxADOTable>("Customers");
    const auto& orders = Find<TfrxADOTable>("Orders");
    EXPECT_EQ(orders.Database(), &database);
    EXPECT_EQ(orders.Master(), &customers);
    EXPECT_EQ(orders.MasterFields(), "CUST_NO=CUST_NO");
    EXPECT_EQ(customers.Database(), &database);
    // Customers names no master, so its Master stays null.
    EXPECT_EQ(customers.Master(), nullptr);
    EXPECT_EQ(Find<TfrxADOTable>("Lost").Database(), nullptr);
    EXPECT_EQ(Find<TfrxADOTable>("Lost").Master(), nullptr);
}

// Each kind of data set links a database of its own access layer, and any
// data set as master; names are looked up in the valid form the components got.
TEST_F(DataComponentReaderTest, EveryDataSetLinksItsDatabaseAndMaster) {
    Fr2Builder b = test::DialogStream(25);
    WriteADODatabase(b, Database("Ado Db"));
    WriteIBXDatabase(b, Database("IbDb"));
    auto linked = [](std::string name, std::string database, std::string master) {
        DataSetFields f = DataSet(std::move(name));
        f.Database = std::move(database);
        f.Master = std::move(master);
        return f;
    };
    // The masters form a cycle across both access layers: AT points to IQ, AQ to AT, IT to AQ and
    // IQ to IT. Every master link must therefore resolve regardless of record order or layer.
    WriteADOTable(b, linked("AT", "Ado Db", "IQ"));
    WriteADOQuery(b, linked("AQ", "Ado Db", "AT"));
    WriteIBXTable(b, linked("IT", "IbDb", "AQ"));
    WriteIBXQuery(b, linked("IQ", "IbDb", "IT"));
    // A database of the other access layer is no database for them.
    WriteADOTable(b, linked("AdoOnIb", "IbDb", ""));
    WriteIBXQuery(b, linked("IbOnAdo", "Ado Db", ""));
    Convert(b);

    // The component written as "Ado Db" is found as "Ado_Db", the valid name it was given. The
    // tables that wrote "Ado Db" must still link to it.
    const auto* ado = &Find<TfrxADODatabase>("Ado_Db");
    const auto* ib = &Find<TfrxIBXDatabase>("IbDb");
    EXPECT_EQ(Find<TfrxADOTable>("AT").Database(), ado);
    EXPECT_EQ(Find<TfrxADOQuery>("AQ").Database(), ado);
    EXPECT_EQ(Find<TfrxIBXTable>("IT").Database(), ib);
    EXPECT_EQ(Find<TfrxIBXQuery>("IQ").Database(), ib);
    EXPECT_EQ(Find<TfrxADOTable>("AT").Master(), &Find<TfrxIBXQuery>("IQ"));
    EXPECT_EQ(Find<TfrxADOQuery>("AQ").Master(), &Find<TfrxADOTable>("AT"));
    EXPECT_EQ(Find<TfrxIBXTable>("IT").Master(), &Find<TfrxADOQuery>("AQ"));
    EXPECT_EQ(Find<TfrxIBXQuery>("IQ").Master(), &Find<TfrxIBXTable>("IT"));
    EXPECT_EQ(Find<TfrxADOTable>("AdoOnIb").Database(), nullptr);
    EXPECT_EQ(Find<TfrxIBXQuery>("IbOnAdo").Database(), nullptr);
}

// Streams before version 24 store no object versions: every record takes the
// layout of version 0 (no SQL dialect, one unused byte, field definitions with
// a kind byte), and nothing but exact reading finds the next record.
TEST_F(DataComponentReaderTest, StreamWithoutObjectVersionsUsesTheOldestLayouts) {
    Fr2Builder b = test::DialogStream(23);
    DatabaseFields database = Database("Ib", "shop.gdb");
    // Object version 0.0 with stream version 23 leaves out the dialect and uses the old
    // field-definition form. The sentinel then checks that each record was read to its exact end.
    database.View.HVersion = database.View.LVersion = 0;
    database.Params = {"user_name=SYSDBA"};
    WriteIBXDatabase(b, database);
    DataSetFields table = DataSet("T", 0, 0);
    table.TableName = "CUSTOMERS";
    WriteADOTable(b, table);
    DataSetFields query = DataSet("Q", 0, 0);
    query.SQL = {"select * from ORDERS where CUST_NO = :CustNo"};
    // Type 5 becomes ftInteger, the brackets become angle brackets, and the letters go to lower
    // case, as the expectations below show.
    query.Params = {{5, "[T.\"Cust_No\"]"}};
    WriteIBXQuery(b, query);
    DataSetFields adoQuery = DataSet("AQ", 0, 0);
    adoQuery.SQL = {"select * from ITEMS where ID = :ID"};
    adoQuery.Params = {{7, "[Q.\"Item\"]"}};
    WriteADOQuery(b, adoQuery);
    WriteSentinel(b);
    Convert(b);

    EXPECT_EQ(Find<TfrxIBXDatabase>("Ib").SQLDialect(), 3);
    EXPECT_EQ(Find<TfrxIBXDatabase>("Ib").Params().Lines, (std::vector<std::string>{"user_name=SYSDBA"}));
    EXPECT_EQ(Find<TfrxADOTable>("T").TableName(), "CUSTOMERS");
    const auto& params = Find<TfrxIBXQuery>("Q").Params();
    ASSERT_EQ(params.Count(), 1u);
    EXPECT_EQ(params[0].DataType, TFieldType::ftInteger);
    EXPECT_EQ(params[0].Expression, "<t.\"cust_no\">");
    const auto& adoParams = Find<TfrxADOQuery>("AQ").Params();
    ASSERT_EQ(adoParams.Count(), 1u);
    EXPECT_EQ(adoParams[0].DataType, TFieldType::ftSmallint);
    EXPECT_EQ(adoParams[0].Expression, "<q.\"item\">");
    ExpectSentinelRead();
}

// Setting the link fields gives the table the detail fields as index field
// names; a table without a link keeps the index field names it was stored with.
TEST_F(DataComponentReaderTest, IbxTableKeepsItsIndexFieldNamesUnlessLinked) {
    Fr2Builder b = test::DialogStream(25);
    DataSetFields plain = DataSet("Plain");
    plain.IndexFieldNames = "NAME;CITY";
    WriteIBXTable(b, plain);
    DataSetFields linked = DataSet("Linked");
    linked.IndexFieldNames = "NAME";
    // With link fields CUST_NO=ID the stored NAME is replaced by the detail side, CUST_NO. The
    // Plain table has no link and keeps NAME;CITY.
    linked.MasterFields = "CUST_NO=ID";
    WriteIBXTable(b, linked);
    Convert(b);

    EXPECT_EQ(Find<TfrxIBXTable>("Plain").IndexFieldNames(), "NAME;CITY");
    EXPECT_EQ(Find<TfrxIBXTable>("Linked").IndexFieldNames(), "CUST_NO");
}

TEST_F(DataComponentReaderTest, ParameterExpressionsInFr3Form) {
    struct Case {
        std::string_view Fr2;
        std::string_view Fr3;
    };
    // When ".date" stands directly before the final character, the enclosing brackets are dropped:
    // "Orders.Date]" gives "orders.date". Otherwise a leading '[' becomes '<' and a trailing ']'
    // becomes '>', and either one may appear without the other: "[Name] + 1" gives "<name] + 1".
    // In both cases only ASCII letters are lowered.
    const Case cases[] = {
        {"[Customers.\"Cust_No\"]", "<customers.\"cust_no\">"},
        {"[Orders.\"SaleDate\".Date]", "orders.\"saledate\".date"},
        {"[Query1.Date]", "query1.date"},
        {"Orders.Date]", "orders.date"},
        // ".date" earlier than right before the last character
        {"[Orders.Date_Shipped]", "<orders.date_shipped>"},
        {"[T.Date.Date]", "<t.date.date>"},
        {"[T.Date]]", "<t.date]>"},
        // the one character after ".date" is counted in characters, not bytes
        {"[T.Date\xEF\xBC\x89", "t.date\xEF\xBC\x89"},
        // no ".date" at all, also in a text of five characters
        {"[Abc]", "<abc>"},
        {"[Name] + 1", "<name] + 1"},
        {"Now", "now"},
        {"", ""},
        // only ASCII letters change case
        {"[KUNDE.\xC3\x96L]", "<kunde.\xC3\x96l>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParamExpressionFromFR2(c.Fr2), c.Fr3) << c.Fr2;
}

TEST_F(DataComponentReaderTest, QueryParametersFollowTheSqlText) {
    Fr2Builder b = test::DialogStream(25);
    DataSetFields f = DataSet("Q");
    f.SQL = {"select * from ORDERS", "where CUST_NO = :CustNo and SALE_DATE > :Since"};
    // Three entries meet two SQL parameters. Names come from the SQL text in order, and the third
    // entry is dropped with a note. Type 12 has no data type, so Since gets ftString with its own
    // note, and its ".Date" expression loses its brackets.
    f.Params = {{5, "[Customers.\"Cust_No\"]"}, {12, "[Dialog1.Since.Date]"}, {8, "[Dropped]"}};
    WriteIBXQuery(b, f, false);
    WriteSentinel(b);
    Convert(b);

    const auto& query = Find<TfrxIBXQuery>("Q");
    ASSERT_EQ(query.Params().Count(), 2u);
    EXPECT_EQ(query.Params()[0].Name, "CustNo");
    EXPECT_EQ(query.Params()[0].DataType, TFieldType::ftInteger);
    EXPECT_EQ(query.Params()[0].Expression, "<customers.\"cust_no\">");
    EXPECT_EQ(query.Params()[1].Name, "Since");
    EXPECT_EQ(query.Params()[1].DataType, TFieldType::ftString);
    EXPECT_EQ(query.Params()[1].Expression, "dialog1.since.date");
    EXPECT_EQ(LogNotes(),
              (std::vector<std::string>{"parameter Since: unknown data type index 12, ftString used",
                                        "1 parameter entries beyond the 2 parameters of the SQL text dropped"}));
    ExpectSentinelRead();
}

TEST_F(DataComponentReaderTest, EveryParameterTypeIndexHasItsDataType) {
    const TFieldType expected[] = {TFieldType::ftBCD,     TFieldType::ftBoolean,  TFieldType::ftCurrency,
                                   TFieldType::ftDate,    TFieldType::ftDateTime, TFieldType::ftInteger,
                                   TFieldType::ftFloat,   TFieldType::ftSmallint, TFieldType::ftString,
                                   TFieldType::ftTime,    TFieldType::ftWord};
    Fr2Builder b = test::DialogStream(25);
    DataSetFields f = DataSet("Q");
    // SQL lines :P0 to :P10 name eleven parameters, so each index from 0 to 10 is used exactly
    // once and no entry is dropped.
    for (std::uint16_t i = 0; i < 11; ++i) {
        f.SQL.push_back(":P" + std::to_string(i));
        f.Params.push_back({i, "1"});
    }
    WriteADOQuery(b, f);
    Convert(b);

    const auto& params = Find<TfrxADOQuery>("Q").Params();
    ASSERT_EQ(params.Count(), 11u);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(params[i].DataType, expected[i]) << i;
    // Every index from 0 to 10 is known, so no fallback note and no drop note is logged.
    EXPECT_TRUE(LogNotes().empty());
}

// Field definitions of object version 1.0 and older use the entry form with a
// kind byte; the parameters after them are read right only when they are skipped
// in the right form.
TEST_F(DataComponentReaderTest, FieldDefinitionsAreSkippedInTheFormOfTheObjectVersion) {
    struct Case {
        std::uint8_t Major, Minor;
    };
    // 1.0 is version 10 and takes the old definitions form; 1.1 (11) and 2.2 (22) take the new
    // one. 2.2 also writes the ADO query's second unused byte.
    for (const Case c : {Case{1, 0}, Case{1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.Major * 10 + c.Minor);
        Fr2Builder b = test::DialogStream(25);
        DataSetFields f = DataSet("Q", c.Major, c.Minor);
        f.SQL = {"select * from T where ID = :ID"};
        f.Params = {{5, "[T.ID]"}};
        WriteADOQuery(b, f, false);
        WriteSentinel(b);
        Convert(b);

        const auto& query = Find<TfrxADOQuery>("Q");
        ASSERT_EQ(query.Params().Count(), 1u);
        EXPECT_EQ(query.Params()[0].DataType, TFieldType::ftInteger);
        EXPECT_EQ(query.Params()[0].Expression, "<t.id>");
        ExpectSentinelRead();
    }
}

TEST_F(DataComponentReaderTest, TablesAndQueriesJoinTheDataSetsOffThePage) {
    Fr2Builder b = test::DialogStream(25);
    WriteIBXDatabase(b, Database("Ib"));
    WriteADOTable(b, DataSet("AdoTable"));
    WriteADOQuery(b, DataSet("AdoQuery"));
    WriteIBXTable(b, DataSet("IbxTable"));
    WriteIBXQuery(b, DataSet("IbxQuery"));
    Convert(b);

    // Tables and queries appear in report.DataSets in record order, and the database does not
    // appear. Each listed data set is placed at -1000,-1000 with zero size on report page 0. The
    // database keeps its view position 30,40 on the dialog page.
    std::vector<std::string> listed;
    for (const auto& item : report.DataSets) {
        const TfrxDataSet* dataSet = item->DataSet();
        ASSERT_NE(dataSet, nullptr);
        listed.push_back(dataSet->Name());
        EXPECT_EQ(dataSet->Left(), -1000);
        EXPECT_EQ(dataSet->Top(), -1000);
        EXPECT_EQ(dataSet->Width(), 0);
        EXPECT_EQ(dataSet->Height(), 0);
        EXPECT_EQ(dataSet->Page(), report.Pages(0));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"AdoTable", "AdoQuery", "IbxTable", "IbxQuery"}));
    const auto& database = Find<TfrxIBXDatabase>("Ib");
    EXPECT_EQ(database.Left(), 30);
    EXPECT_EQ(database.Top(), 40);
    EXPECT_TRUE(frxCast<TfrxDialogPage>(database.Page()));
}

// BDE components have no FR3 counterpart; their bodies are passed over by the
// next-record position.
TEST_F(DataComponentReaderTest, BdeComponentsLeaveNoTrace) {
    Fr2Builder b = test::DialogStream(25);
    // The class names come in several letter cases. Each record is left through EndObjectRecord's
    // next-record position, so its body is never parsed.
    for (std::string_view name : {"TfrBDEDatabase", "TFRBDETABLE", "TfrBDEQuery"}) {
        const std::size_t nextAt = test::BeginAddInRecord(b, name, 0);
        test::WriteViewRecord(b, View("Bde"));
        b.Bytes("\xFF\x01\x02 body the converter does not read");
        test::EndObjectRecord(b, nextAt);
    }
    WriteSentinel(b);
    Convert(b);

    // Only the sentinel reaches the page. No data set is registered, and the script stays the
    // empty begin/end frame.
    ASSERT_EQ(report.Pages(0)->Objects().size(), 1u);
    ExpectSentinelRead();
    EXPECT_EQ(report.FindObject("Bde"), nullptr);
    EXPECT_EQ(report.DataSets.Count(), 0u);
    EXPECT_TRUE(report.ScriptText.Lines == (std::vector<std::string>{"begin", "", "end."}));
}

TEST_F(DataComponentReaderTest, ConvertedQueryAndDatabaseAsWritten) {
    Fr2Builder b = test::DialogStream(25);
    DatabaseFields database = Database("Shop", "Provider=MSDASQL;DSN=shop");
    database.LoginPrompt = false;
    WriteADODatabase(b, database);
    DataSetFields f = DataSet("Orders");
    f.Database = "Shop";
    f.Filter = "PAID = 1";
    f.SQL = {"select * from ORDERS where ID = :ID"};
    f.Params = {{5, "[Dialog1.Edit1.Text]"}};
    WriteADOQuery(b, f);
    Convert(b);

    // The attribute strings are compared verbatim, including their order, so any change in the
    // writer's attribute order or formatting breaks these checks.
    EXPECT_EQ(Attrs(Find<TfrxADODatabase>("Shop")),
              " DatabaseName=\"Provider=MSDASQL;DSN=shop\" LoginPrompt=\"False\""
              " PropData=\"05704C656674021E0470546F700228\"");  // pLeft 30, pTop 40
    // The query is written with the data-set position -1000, its Database given by name, and its
    // one parameter inside PropData with the expression in angle-bracket form.
    EXPECT_EQ(Attrs(Find<TfrxADOQuery>("Orders")),
              " UserName=\"Orders\" CloseDataSource=\"True\" FieldAliases.Text=\"\" BCDToCurrency=\"False\""
              " Filter=\"PAID = 1\" Filtered=\"True\" IgnoreDupParams=\"False\""
              " SQL.Text=\"select * from ORDERS where ID = :ID\" CommandTimeout=\"30\" Database=\"Shop\""
              " LockType=\"ltReadOnly\" PropData=\""
              "05704C6566740318FC"    // "pLeft" -1000 as a 16-bit integer
              "0470546F700318FC"      // "pTop" -1000
              "0A506172616D6574657273"  // "Parameters"
              "01"                      // list of parameters
              "010649"                  // list holding a 73-byte string
              "204E616D653D224944222044617461547970653D226674496E7465676572222045787072657373696F6E3D22"
              "262336303B6469616C6F67312E65646974312E74657874262336323B22"  // "&#60;dialog1.edit1.text&#62;"
              "00"
              "00\"");
}

}  // namespace
}  // namespace frx
