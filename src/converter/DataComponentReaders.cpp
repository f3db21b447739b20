#include "converter/RecordReaders.h"

#include "converter/FieldDefinitions.h"
#include "converter/Fr2Versions.h"
#include "converter/NewView.h"
#include "converter/QueryParamsReader.h"
#include "converter/ReaderState.h"
#include "fr3model/Database.h"
#include "fr3model/Query.h"
#include "fr3model/Report.h"
#include "fr3model/Table.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

constexpr double kOffPage = -1000;        // where converted data sets sit: they are not shown

// Nothing connects while converting: the flag is only kept for the FR3 report.
void ApplyConnected(TfrxReaderState& state, TfrxCustomDatabase& database, bool connected) {
    database.SetConnected(connected);
    if (connected) LogNote(state, "stored as connected: the flag is kept, no connection is opened");
}

template <class T>
T& CreateDataSet(TfrxReaderState& state) {
    T& dataSet = ReadNewComponent<T>(state);
    dataSet.SetBounds(kOffPage, kOffPage, 0, 0);
    return dataSet;
}

// The referenced components got the valid form of their FR2 names, so the
// references are looked up under that form.
void LinkDatabase(TfrxReaderState& state, TfrxCustomDataset& dataSet, const std::string& name) {
    AddFixup(state, dataSet, "Database", MakeValidName(name));
}

void LinkMaster(TfrxReaderState& state, TfrxCustomDataset& dataSet, const std::string& name) {
    if (!name.empty()) AddFixup(state, dataSet, "Master", MakeValidName(name));
}

void ReadFilter(Fr2Stream& s, TfrxCustomDataset& dataSet) {
    std::string filter = s.ReadCountedString();
    dataSet.SetFiltered(!IsBlank(filter));
    dataSet.SetFilter(std::move(filter));
}

// Setting the link fields replaces the wrapped table's index field names, so
// an empty value, which links nothing, is not set: it would wipe those read
// before it.
void ReadMasterFields(Fr2Stream& s, TfrxCustomTable& table) {
    std::string fields = s.ReadCountedString();
    if (!fields.empty()) table.SetMasterFields(std::move(fields));
}

// Database, filter, master and SQL text, alike for ADO and IBX.
void ReadQueryFields(TfrxReaderState& state, TfrxCustomQuery& query) {
    Fr2Stream& s = state.Stream;
    LinkDatabase(state, query, s.ReadCountedString());
    ReadFilter(s, query);
    LinkMaster(state, query, s.ReadCountedString());
    TStringList sql;
    s.ReadCountedMemo(sql);
    query.SetSQL(std::move(sql));  // rebuilds the parameter items
}

void SkipUnusedAdoBytes(TfrxReaderState& state) {
    state.Stream.ReadByte();
    if (state.View.LVersion >= Fr2MinorVersion::AdoSecondUnusedByte) state.Stream.ReadByte();
}

void FinishTable(TfrxReaderState& state, TfrxCustomTable& table) {
    SkipFieldDefinitions(state);
    state.Report.DataSets.Add(&table);
}

void FinishQuery(TfrxReaderState& state, TfrxCustomQuery& query) {
    SkipFieldDefinitions(state);
    ReadQueryParams(state, query);
    state.Report.DataSets.Add(&query);
}

}  // namespace

void ReadADODatabase(TfrxReaderState& state) {
    auto& database = ReadNewComponent<TfrxADODatabase>(state);
    Fr2Stream& s = state.Stream;
    database.SetDatabaseName(s.ReadCountedString());
    database.SetLoginPrompt(s.ReadBool());
    ApplyConnected(state, database, s.ReadBool());
}

void ReadIBXDatabase(TfrxReaderState& state) {
    auto& database = ReadNewComponent<TfrxIBXDatabase>(state);
    Fr2Stream& s = state.Stream;
    database.SetDatabaseName(s.ReadCountedString());
    database.SetLoginPrompt(s.ReadBool());
    if (state.View.ObjectVersion() >= Fr2ObjectVersion::IbxDialect) database.SetSQLDialect(s.ReadInt());
    TStringList params;
    s.ReadCountedMemo(params);
    database.SetParams(std::move(params));
    ApplyConnected(state, database, s.ReadBool());
}

void ReadADOTable(TfrxReaderState& state) {
    auto& table = CreateDataSet<TfrxADOTable>(state);
    Fr2Stream& s = state.Stream;
    LinkDatabase(state, table, s.ReadCountedString());
    ReadFilter(s, table);
    table.SetIndexName(s.ReadCountedString());
    ReadMasterFields(s, table);
    LinkMaster(state, table, s.ReadCountedString());
    table.SetTableName(s.ReadCountedString());
    SkipUnusedAdoBytes(state);
    FinishTable(state, table);
}

void ReadADOQuery(TfrxReaderState& state) {
    auto& query = CreateDataSet<TfrxADOQuery>(state);
    ReadQueryFields(state, query);
    SkipUnusedAdoBytes(state);
    FinishQuery(state, query);
}

void ReadIBXTable(TfrxReaderState& state) {
    auto& table = CreateDataSet<TfrxIBXTable>(state);
    Fr2Stream& s = state.Stream;
    LinkDatabase(state, table, s.ReadCountedString());
    table.SetTableName(s.ReadCountedString());
    ReadFilter(s, table);
    table.SetIndexName(s.ReadCountedString());
    table.SetIndexFieldNames(s.ReadCountedString());
    ReadMasterFields(s, table);
    LinkMaster(state, table, s.ReadCountedString());
    s.ReadByte();  // not used
    FinishTable(state, table);
}

void ReadIBXQuery(TfrxReaderState& state) {
    auto& query = CreateDataSet<TfrxIBXQuery>(state);
    ReadQueryFields(state, query);
    state.Stream.ReadByte();  // not used
    FinishQuery(state, query);
}

}  // namespace frx
