/*
 * Checks how a query rebuilds its parameter list from SQL text: repeats kept or folded, settings
 * kept for names that survive, case ignored in lookups, and copying on SetParams. The fixture adds
 * an IBX query to a data page of a fresh report. A last test checks the field type names the
 * DataType row publishes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "fr3model/Page.h"
#include "fr3model/Query.h"
#include "fr3model/Report.h"

namespace frx {
namespace {

// Parameter names in list order, repeats left in.
std::vector<std::string> Names(const TfrxCustomQuery& query) {
    std::vector<std::string> names;
    for (const auto& item : query.Params()) names.push_back(item->Name);
    return names;
}

struct QueryParams : ::testing::Test {
    TfrxReport report;
    TfrxIBXQuery* query = &report.Add<TfrxDataPage>().Add<TfrxIBXQuery>();
};

TEST_F(QueryParams, RepeatedMarkersGiveRepeatedParametersUnlessIgnored) {
    query->SetSQL(TStringList{"select * from T where A = :A or B = :B or A2 = :A"});
    // Without IgnoreDupParams each marker makes its own parameter, so A appears twice.
    EXPECT_EQ(Names(*query), (std::vector<std::string>{"A", "B", "A"}));
    query->SetIgnoreDupParams(true);  // rebuilds at once
    EXPECT_EQ(Names(*query), (std::vector<std::string>{"A", "B"}));
    // Folding ignores case: :x is dropped as a repeat of :X, and the first spelling stays.
    query->SetSQL(TStringList{"select :X, :x, :Y"});
    EXPECT_EQ(Names(*query), (std::vector<std::string>{"X", "Y"}));
}

TEST_F(QueryParams, ParameterStillNamedKeepsTypeValueAndExpression) {
    query->SetSQL(TStringList{"where ID = :ID and N = :N"});
    TfrxParamItem& id = query->ParamByName("ID");
    id.DataType = TFieldType::ftInteger;
    id.Expression = "1";
    id.Value = TVariant(std::int64_t{7});

    // The new text drops N and adds X; ID survives as :id, taking the new spelling but keeping its
    // type, expression and value.
    query->SetSQL(TStringList{"where X = :X", "and ID = :id"});
    ASSERT_EQ(Names(*query), (std::vector<std::string>{"X", "id"}));
    const TfrxParamItem& kept = query->Params()[1];
    EXPECT_EQ(kept.DataType, TFieldType::ftInteger);
    EXPECT_EQ(kept.Expression, "1");
    EXPECT_EQ(kept.Value, TVariant(std::int64_t{7}));
    // A parameter new in the text starts as ftUnknown.
    EXPECT_EQ(query->Params()[0].DataType, TFieldType::ftUnknown);
}

TEST_F(QueryParams, TextChangedOnTheWrappedQueryRebuildsToo) {
    // Setting SQL on the wrapped data-access query, not on the report query, rebuilds the list as
    // well.
    static_cast<TDataAccessQuery*>(query->DataSet())->SetSQL(TStringList{"select :P"});
    EXPECT_EQ(Names(*query), (std::vector<std::string>{"P"}));
}

TEST_F(QueryParams, ParamByNameIgnoresCaseAndNamesTheMissingOne) {
    query->SetSQL(TStringList{"select :Code"});
    // Lookup ignores case and returns the stored item itself.
    EXPECT_EQ(&query->ParamByName("CODE"), &query->Params()[0]);
    try {
        query->ParamByName("Other");
        FAIL() << "expected an error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Parameter \"Other\" not found");
    }
}

TEST_F(QueryParams, SettingParamsCopiesThem) {
    TfrxParams params;
    TfrxParamItem& item = params.Add();
    item.Name = "P";
    item.DataType = TFieldType::ftDate;
    query->SetParams(params);
    // Changing the source after SetParams does not reach the query's copy.
    item.Name = "Changed";
    ASSERT_EQ(query->Params().Count(), 1u);
    EXPECT_EQ(query->Params()[0].Name, "P");
    EXPECT_EQ(query->Params()[0].DataType, TFieldType::ftDate);
}

TEST(FieldTypes, IdentifiersFollowThePlatformOrder) {
    const PropInfo* dataType = TfrxParamItem::StaticClassInfo().FindProp("DataType");
    ASSERT_NE(dataType, nullptr);
    EXPECT_FALSE(dataType->Default.has_value());
    const auto& names = dataType->Enum->Names;
    // 52 names, and each enum value indexes its own name, so the list follows the enum's order.
    ASSERT_EQ(names.size(), 52u);
    EXPECT_EQ(names[static_cast<int>(TFieldType::ftBCD)], "ftBCD");
    EXPECT_EQ(names[static_cast<int>(TFieldType::ftDateTime)], "ftDateTime");
    EXPECT_EQ(names[static_cast<int>(TFieldType::ftWideString)], "ftWideString");
    EXPECT_EQ(names[static_cast<int>(TFieldType::ftFMTBcd)], "ftFMTBcd");
    EXPECT_EQ(names[static_cast<int>(TFieldType::ftSingle)], "ftSingle");
}

}  // namespace
}  // namespace frx
