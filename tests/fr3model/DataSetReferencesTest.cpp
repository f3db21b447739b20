/*
 * Checks that removing a data set, database or data band from a report clears every reference to
 * it. That covers plain fields, setter-backed properties, nested objects, master links, chart
 * series, and the report's own DataSet and DataSets list. TfrxTestLink and TfrxTestHolder are test
 * classes whose class info publishes data set references as Ref properties. Destruction through
 * DestroyChild and removal through Detach are both covered, as is tearing down a whole report
 * whose tables point at each other.
 */
#include <gtest/gtest.h>

#include "fr3model/ChartView.h"
#include "fr3model/DataBand.h"
#include "fr3model/Database.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/PropTable.h"
#include "fr3model/Report.h"
#include "fr3model/Table.h"

namespace frx {
namespace {

// A nested object holding a reference, as frames and fills hold their values.
class TfrxTestLink : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    // Published as a plain Ref field, so clearing writes null into it directly.
    TfrxDataSet* Target = nullptr;
};

const ClassInfo& TfrxTestLink::StaticClassInfo() {
    // Function-local statics build the property table once, and this class is given no base class
    // info.
    static const PropInfo props[] = {Ref<&TfrxTestLink::Target>("Target")};
    static const ClassInfo info("TfrxTestLink", nullptr, props);
    return info;
}

// A component referring to data sets directly and through a nested object;
// its setter keeps a copy of the name, as the DataSet setters of views do.
class TfrxTestHolder : public TfrxComponent {
    FRX_CLASS_INFO
public:
    using TfrxComponent::TfrxComponent;

    TfrxDataSet* DataSet() const { return FDataSet; }
    // Copies the user name so the test can see whether clearing called this setter, which resets
    // CopiedName to empty on null.
    void SetDataSet(TfrxDataSet* value) {
        FDataSet = value;
        CopiedName = value ? value->UserName() : "";
    }
    std::string CopiedName;
    TfrxTestLink FLink;

private:
    TfrxDataSet* FDataSet = nullptr;
};

const ClassInfo& TfrxTestHolder::StaticClassInfo() {
    static const PropInfo props[] = {
        Ref<&TfrxTestHolder::DataSet, &TfrxTestHolder::SetDataSet>("DataSet"),
        Nested<&TfrxTestHolder::FLink>("Link"),
    };
    static const ClassInfo info("TfrxTestHolder", &TfrxComponent::StaticClassInfo(), props);
    return info;
}

struct DataSetReferences : ::testing::Test {
    TfrxReport report;
    // The data page holds the data sets, and the report page holds the objects that refer to them.
    TfrxDataPage* dataPage = &report.Add<TfrxDataPage>();
    TfrxReportPage* reportPage = &report.Add<TfrxReportPage>();

    TfrxIBXTable* NewTable(const char* name) {
        auto* table = &dataPage->Add<TfrxIBXTable>();
        table->SetName(name);
        return table;
    }
};

TEST_F(DataSetReferences, DestroyedDataSetLeavesNoReferenceBehind) {
    TfrxIBXTable* gone = NewTable("Gone");
    TfrxIBXTable* kept = NewTable("Kept");
    auto* holder = &reportPage->Add<TfrxTestHolder>();
    holder->SetDataSet(gone);
    holder->FLink.Target = gone;
    auto* other = &reportPage->Add<TfrxTestHolder>();
    other->SetDataSet(kept);
    // Kept names Gone as its master, a reference from one data set to another.
    kept->SetMaster(gone);
    report.SetDataSet(gone);
    report.DataSets.Add(gone);
    report.DataSets.Add(kept);
    // Gone is listed twice in DataSets.
    report.DataSets.Add(gone);

    // Destroying Gone must reach every holder: the setter-backed property, the nested link, Kept's
    // master and the report's DataSet. DataSets drops both Gone entries, leaving 1 of 3.
    gone->Parent()->DestroyChild(*gone);

    EXPECT_EQ(holder->DataSet(), nullptr);
    EXPECT_EQ(holder->CopiedName, "");  // cleared through the setter
    EXPECT_EQ(holder->FLink.Target, nullptr);
    EXPECT_EQ(other->DataSet(), kept);
    EXPECT_EQ(kept->Master(), nullptr);
    EXPECT_EQ(report.DataSet(), nullptr);
    EXPECT_EQ(report.DataSetName(), "");
    ASSERT_EQ(report.DataSets.Count(), 1u);
    EXPECT_EQ(report.DataSets[0].DataSet(), kept);
}

TEST_F(DataSetReferences, DataSetTakenOutOfTheTreeIsForgottenByItsReport) {
    TfrxIBXTable* gone = NewTable("Gone");
    auto* holder = &reportPage->Add<TfrxTestHolder>();
    holder->SetDataSet(gone);
    report.DataSets.Add(gone);
    // Detach takes Gone out of its page and already clears the holder and the report list, before
    // the returned pointer is destroyed.
    std::unique_ptr<TfrxComponent> taken = gone->Detach();
    EXPECT_EQ(holder->DataSet(), nullptr);
    EXPECT_EQ(report.DataSets.Count(), 0u);
    taken.reset();  // destroyed outside any report
    // Destroying it later leaves the holder still at null.
    EXPECT_EQ(holder->DataSet(), nullptr);
}

TEST_F(DataSetReferences, DestroyedDatabaseDisconnectsItsTables) {
    auto* database = &dataPage->Add<TfrxIBXDatabase>();
    TfrxIBXTable* table = NewTable("Table1");
    table->SetDatabase(database);
    // Destroying the database clears the table's Database and also the wrapped data set's
    // Connection.
    database->Parent()->DestroyChild(*database);
    EXPECT_EQ(table->Database(), nullptr);
    EXPECT_EQ(table->DataSet()->Connection, nullptr);
}

TEST_F(DataSetReferences, ChartSeriesLoseADestroyedDataSetOrDataBand) {
    TfrxIBXTable* table = NewTable("Orders");
    auto* band = &reportPage->Add<TfrxMasterData>();
    band->SetName("MasterData1");
    auto* keptBand = &reportPage->Add<TfrxMasterData>();
    auto* chart = &reportPage->Add<TfrxChartView>();
    TfrxSeriesItem& fromBand = chart->SeriesData().Add();
    fromBand.SetDataBand(band);
    fromBand.SetDataSet(table);
    TfrxSeriesItem& fromOther = chart->SeriesData().Add();
    fromOther.SetDataBand(keptBand);

    // Only the destroyed data set is cleared; the series keeps its band until that band is
    // destroyed too.
    table->Parent()->DestroyChild(*table);
    EXPECT_EQ(fromBand.DataSet(), nullptr);
    EXPECT_EQ(fromBand.DataBand(), band);

    band->Parent()->DestroyChild(*band);
    EXPECT_EQ(fromBand.DataBand(), nullptr);
    // The second series keeps its own band.
    EXPECT_EQ(fromOther.DataBand(), keptBand);
}

// Clearing reads only what the writer would read: a memo without highlight or
// display format does not get one from it.
TEST_F(DataSetReferences, ClearingLeavesUnrelatedObjectsAsTheyWere) {
    TfrxIBXTable* gone = NewTable("Gone");
    auto* memo = &reportPage->Add<TfrxMemoView>();
    gone->Parent()->DestroyChild(*gone);
    EXPECT_EQ(memo->Highlights().Count(), 0u);
    EXPECT_EQ(memo->Formats().Count(), 0u);
}

TEST(DataSetReferencesTeardown, DestroyedReportTakesItsDataSetsOutOfTheRegistry) {
    auto report = std::make_unique<TfrxReport>();
    auto* page = &report.get()->Add<TfrxDataPage>();
    auto* master = &page->Add<TfrxADOTable>();
    master->SetUserName("TeardownMaster");
    auto* detail = &page->Add<TfrxADOTable>();
    detail->SetMaster(master);
    // Master and detail point at each other, so teardown must cope with a cycle of master links.
    master->SetMaster(detail);
    report->DataSets.Add(master);
    report->SetDataSet(detail);
    // Dropping the report must remove its data sets from the lookup used by frxFindDataSet.
    report.reset();

    TfrxReport other;
    TfrxIBXTable sentinel(nullptr);
    // A different report finds nothing named TeardownMaster, so the sentinel passed in comes back.
    EXPECT_EQ(frxFindDataSet(&other, &sentinel, "TeardownMaster"), &sentinel);
}

}  // namespace
}  // namespace frx
