#pragma once
// Fixed FR2 names shared by the dictionary and the expression translation.
#include <array>
#include <string_view>

namespace frx {

// FR2 special variables by index; index 1 stands for "an expression".
inline constexpr std::array<std::string_view, 9> FR2SpecialVars = {
    "PAGE#", "", "DATE", "TIME", "LINE#", "LINETHROUGH#", "COLUMN#", "CURRENT#", "TOTALPAGES"};

// The report-information values, in the order of the report-information record.
inline constexpr std::array<std::string_view, 9> FR2ReportInfoNames = {
    "REPORTCOMMENT", "REPORTNAME", "REPORTAUTOR", "VMAJOR", "VMINOR", "VRELEASE", "VBUILD", "REPORTDATE",
    "REPORTLASTCHANGE"};

}  // namespace frx
