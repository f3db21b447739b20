#pragma once
// A conversion state over an empty stream, for tests of the steps that readers
// call once a record is read.
#include <cstdint>
#include <vector>

#include "converter/ConvertState.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"

namespace frx::test {

struct ConvertStateFixture {
    // The script starts empty, as the driver leaves it before reading.
    explicit ConvertStateFixture(ConvertOptions opts = {}) : options(opts) { report.ScriptText.Clear(); }

    TfrxReport report;
    ConvertOptions options;
    CodePages codePages;
    std::vector<std::uint8_t> bytes;
    Fr2Stream stream{bytes, codePages.Get(options.AnsiCodePage)};
    TfrxConvertState state{report, stream, codePages, options};
    TfrxReportPage* page = new TfrxReportPage(&report);
};

}  // namespace frx::test
