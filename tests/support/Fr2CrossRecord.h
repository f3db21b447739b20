#pragma once
// Writes FR2 cross-tab records for tests.
#include <cstdint>
#include <string>
#include <vector>

#include "support/Fr2Builder.h"
#include "support/Fr2Records.h"

namespace frx::test {

// The cross-tab fields after the common view record; which are stored follows
// the minor object version (View.LVersion).
struct CrossFields {
    ViewRecordFields View;
    bool InternalFrame = false;
    bool RepeatCaptions = false;
    bool ShowHeader = true;
    bool ShowGrandTotal = false;      // from minor version 1
    std::int32_t DataWidth = 80;      // from 1
    std::int32_t HeaderWidth = 50;    // from 1
    std::string Dictionary = "D";     // from 2
    std::int32_t MaxNameLen = 10;     // from 2
    std::string DataCaption = "Sum";  // from 3
};

// A cross-tab "Cross1" at (20, 30), 300 x 100, whose memo holds the data set and
// the row, column and cell fields.
CrossFields Cross(std::vector<std::string> memo, std::uint8_t minor = 3);

// Without `seekNext` the loop reads on where the reader stopped.
void WriteCross(Fr2Builder& b, const CrossFields& f, bool seekNext = true);

}  // namespace frx::test
