/*
 * Checks how data sets are found by user name within reports. frxFindDataSet matches names without
 * regard to case and looks only inside the report that owns the given component. It keeps the data
 * set passed in when nothing matches, and it also reaches data sets that belong to no report.
 * Report bindings and data-set entries hold a pointer and read the name back from it, so renaming
 * the data set changes the name they report, and destroying it removes its entries. The last test
 * repeats these steps on several threads, each with its own report.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "fr3model/Page.h"
#include "fr3model/Query.h"
#include "fr3model/Report.h"
#include "fr3model/Table.h"
#include "fr3xml/Serializer.h"

namespace frx {
namespace {

// Adds an ADO table to the given page and gives it a user name; the page owns the returned table.
TfrxADOTable* NewTable(TfrxComponent* page, const std::string& userName) {
    auto* table = &page->Add<TfrxADOTable>();
    table->SetUserName(userName);
    return table;
}

TEST(DataSetRegistry, EachReportFindsItsOwnDataSetOfAName) {
    TfrxReport first;
    TfrxReport second;
    // The second report's table is created first, so the look-ups below pass only if each search
    // is confined to the report of its argument and not decided by creation order.
    TfrxADOTable* inSecond = NewTable(&second.Add<TfrxDataPage>(), "Data");
    TfrxADOTable* inFirst = NewTable(&first.Add<TfrxDataPage>(), "Data");
    auto* firstPage = &first.Add<TfrxReportPage>();
    EXPECT_EQ(frxFindDataSet(*firstPage, nullptr, "data"), inFirst);
    EXPECT_EQ(frxFindDataSet(&second, nullptr, "DATA"), inSecond);
}

TEST(DataSetRegistry, LookUpKeepsTheEarlierDataSetWhenNothingMatches) {
    TfrxReport report;
    TfrxADOTable* earlier = NewTable(&report.Add<TfrxDataPage>(), "Customers");
    // An unknown name returns the data set passed in, while an empty name clears the result to
    // null.
    EXPECT_EQ(frxFindDataSet(&report, earlier, "NoSuchData"), earlier);
    EXPECT_EQ(frxFindDataSet(&report, earlier, ""), nullptr);
    // A component outside any report keeps what it has.
    TfrxADOTable loose(nullptr);
    EXPECT_EQ(frxFindDataSet(loose, earlier, "Customers"), earlier);
    EXPECT_EQ(frxFindDataSet(loose, nullptr, "Customers"), nullptr);
}

TEST(DataSetRegistry, DataSetOfNoReportIsFoundFromAnyReport) {
    TfrxReport report;
    TfrxADOTable global(nullptr);
    global.SetUserName("GlobalData");
    // The report holds no data sets of its own, so the match must come from the table that belongs
    // to no report.
    EXPECT_EQ(frxFindDataSet(&report, nullptr, "GlobalData"), &global);
}

TEST(DataSetRegistry, FirstRegisteredDataSetOfANameWins) {
    TfrxReport report;
    auto* page = &report.Add<TfrxDataPage>();
    TfrxADOTable* first = NewTable(page, "Data");
    // A second table with the same user name is passed over while the first one exists.
    NewTable(page, "Data");
    EXPECT_EQ(frxFindDataSet(&report, nullptr, "Data"), first);
}

TEST(DataSetRegistry, ReportDataSetFollowsTheDataSetsUserName) {
    TfrxReport report;
    TfrxADOTable* table = NewTable(&report.Add<TfrxDataPage>(), "Orders");
    report.SetDataSetName("Orders");
    EXPECT_EQ(report.DataSet(), table);
    // DataSetName is read from the bound table, so the rename shows without any call on the
    // report.
    table->SetUserName("Renamed");
    EXPECT_EQ(report.DataSetName(), "Renamed");
    // An unknown name leaves the earlier binding in place.
    report.SetDataSetName("Nothing");
    EXPECT_EQ(report.DataSet(), table);
    EXPECT_EQ(report.DataSetName(), "Renamed");
    report.Clear();
    EXPECT_EQ(report.DataSet(), nullptr);
    EXPECT_EQ(report.DataSetName(), "");
}

TEST(DataSetRegistry, DataSetEntriesLookUpForTheirReport) {
    TfrxReport other;
    NewTable(&other.Add<TfrxDataPage>(), "Data");
    TfrxReport report;
    TfrxADOTable* table = NewTable(&report.Add<TfrxDataPage>(), "Data");

    TfrxDataSetItem& added = report.DataSets.Add(table);
    EXPECT_EQ(added.DataSetName(), "Data");

    TfrxDataSetItem& named = report.DataSets.Add();
    // The look-up ignores case, and the entry then reports the table's own spelling.
    named.SetDataSetName("DATA");
    EXPECT_EQ(named.DataSet(), table);
    named.SetDataSetName("Missing");
    EXPECT_EQ(named.DataSet(), table);
    EXPECT_EQ(named.DataSetName(), "Data");
    named.SetDataSetName("");
    EXPECT_EQ(named.DataSet(), nullptr);

    // Entries made by a reader go through AddItem and belong to the report too.
    auto& read = static_cast<TfrxDataSetItem&>(report.DataSets.AddItem());
    read.SetDataSetName("Data");
    EXPECT_EQ(read.DataSet(), table);
    // Find returns the first entry whose name matches without regard to case, which is the one
    // added first.
    EXPECT_EQ(report.DataSets.Find("data"), &added);
    EXPECT_EQ(report.DataSets.Find("Other"), nullptr);
}

TEST(DataSetRegistry, DataSetEntriesAreWrittenByUserName) {
    TfrxReport report;
    TfrxADOTable* table = NewTable(&report.Add<TfrxDataPage>(), "Order lines");
    table->SetName("Orders");
    // DataSet is written as the component name and DataSetName as the user name.
    report.DataSets.Add(table);
    EXPECT_EQ(TfrxXMLSerializer(&report).ObjToXML(report.DataSets[0]),
              " DataSet=\"Orders\" DataSetName=\"Order lines\"");
}

// Several reports on several threads create, rename, look up and destroy data
// sets that share their user names; each look-up only ever sees its own report.
TEST(DataSetRegistry, ReportsOnSeveralThreadsStayApart) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 40;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&wrong] {
            for (int round = 0; round < kRounds; ++round) {
                TfrxReport report;
                auto* page = &report.Add<TfrxDataPage>();
                std::vector<TfrxCustomDataset*> dataSets;
                for (int i = 0; i < 4; ++i) {
                    // Odd indices create IBX queries and even ones ADO tables, so both kinds pass
                    // through the same registry.
                    TfrxCustomDataset* ds = i % 2 ? static_cast<TfrxCustomDataset*>(&page->Add<TfrxIBXQuery>())
                                                  : &page->Add<TfrxADOTable>();
                    ds->SetUserName("Shared" + std::to_string(i));
                    report.DataSets.Add(ds);
                    dataSets.push_back(ds);
                }
                for (int i = 0; i < 4; ++i)
                    if (frxFindDataSet(&report, nullptr, "shared" + std::to_string(i)) != dataSets[i]) ++wrong;
                dataSets[1]->SetUserName("Renamed");
                // Destroying the fourth data set must drop it from look-ups and from
                // report.DataSets, which leaves three entries.
                dataSets[3]->Parent()->DestroyChild(*dataSets[3]);
                if (frxFindDataSet(&report, nullptr, "Renamed") != dataSets[1]) ++wrong;
                if (frxFindDataSet(&report, nullptr, "Shared3") != nullptr) ++wrong;
                if (report.DataSets.Count() != 3) ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // Each failed check on any thread adds one to wrong, so zero means all 4 × 40 rounds passed.
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace frx
