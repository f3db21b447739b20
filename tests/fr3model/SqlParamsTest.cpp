/*
 * Checks that frxSQLParamNames lists, in order, the names that follow colon markers in SQL.
 * Markers inside quoted literals, backquoted names and comments are skipped, as are double-colon
 * casts and lone colons. A quoted name after a colon loses its quotes. An unterminated literal
 * hides every marker after it.
 */
#include <gtest/gtest.h>

#include "fr3model/SqlParams.h"

namespace frx {
namespace {

struct Case {
    const char* sql;
    std::vector<std::string> names;
};

TEST(SqlParams, MarkersOutsideLiteralsAndComments) {
    const Case cases[] = {
        {"select * from T where A = :A and B=:B", {"A", "B"}},
        {"insert into T values (:first,:second)", {"first", "second"}},
        {"where A = :A\r\nand B = :B_2;", {"A", "B_2"}},
        {"where Name = ':NotAParam' and Q = \":Quoted\" and R = `:Back` and S = :S", {"S"}},
        {"where A = 'it''s :no' and B = :B", {"B"}},
        {"select X::integer, :P::text from T", {"P"}},
        {"where D > '12:30' -- until :Later\n and E = :E /* or :F */ and G = :G", {"E", "G"}},
        {"where A = :\"first name\" and B = :'x'", {"first name", "x"}},
        {"where A = :A+1 and B = :B) and C = :名称", {"A", "B", "名称"}},
        {"select a : b, ':' ,:", {}},
        {"where A = 'unterminated :A", {}},
    };
    // The SQL text is printed with a failure, so the failing case is named.
    for (const Case& c : cases) EXPECT_EQ(frxSQLParamNames(c.sql), c.names) << c.sql;
}

}  // namespace
}  // namespace frx
