/*
 * Checks the translation between field names and aliases through a data set's FieldAliases lines
 * of the form field=alias. The translation works both ways and without regard to case. Names
 * without a usable alias, and data sets without an alias list, come back unchanged.
 */
#include <gtest/gtest.h>

#include "fr3model/DBDataSet.h"
#include "fr3model/FieldAliases.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"

namespace frx {
namespace {

TEST(FieldAliases, TranslateBothWaysIgnoringCase) {
    TfrxReport report;
    auto* ds = &report.Add<TfrxDataPage>().Add<TfrxDBDataset>();
    // The alias is everything after the first "=", so "A=B=C" gives field A the alias "B=C".
    ds->FieldAliases = TStringList{"NOEQUALS", "EMPTY=", "CUST_NAME=Customer", "A=B=C"};
    const struct {
        const char* field;
        const char* alias;
    } cases[] = {
        {"CUST_NAME", "Customer"},
        {"cust_name", "Customer"},
        {"NOEQUALS", "NOEQUALS"},  // a line without "=" names no alias
        {"EMPTY", "EMPTY"},        // nor does an empty alias
        {"A", "B=C"},              // the alias is everything after the first "="
        {"OTHER", "OTHER"},
    };
    for (const auto& c : cases) EXPECT_EQ(frxFieldAlias(*ds, c.field), c.alias) << c.field;

    EXPECT_EQ(frxFieldOfAlias(*ds, "customer"), "CUST_NAME");
    EXPECT_EQ(frxFieldOfAlias(*ds, "B=C"), "A");
    EXPECT_EQ(frxFieldOfAlias(*ds, "Unknown"), "Unknown");
    // An empty alias matches no field and is returned as it is.
    EXPECT_EQ(frxFieldOfAlias(*ds, ""), "");
}

TEST(FieldAliases, DataSetsWithoutAliasListKeepNames) {
    TfrxReport report;
    auto* ds = &report.Add<TfrxDataPage>().Add<TfrxDataSet>();
    EXPECT_EQ(frxFieldAlias(*ds, "CUST_NAME"), "CUST_NAME");
    EXPECT_EQ(frxFieldOfAlias(*ds, "Customer"), "Customer");
}

}  // namespace
}  // namespace frx
