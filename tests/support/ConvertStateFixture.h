#pragma once
// A conversion state over an empty stream or given bytes, for tests of the
// steps that readers call once a record is read and of readers on their own.
#include <cstdint>
#include <utility>
#include <vector>

#include "converter/ConvertState.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"

namespace frx::test {

struct ConvertStateFixture {
    // The script starts empty, as the driver leaves it before reading.
    explicit ConvertStateFixture(ConvertOptions opts = {}) : options(opts) { report.ScriptText.Clear(); }
    // A state over `data`, for readers called on their own; `version` as if
    // read from the version byte.
    ConvertStateFixture(std::vector<std::uint8_t> data, int version, ConvertOptions opts = {})
        : options(opts), bytes(std::move(data)) {
        report.ScriptText.Clear();
        stream.SetVersion(version);
    }

    TfrxReport report;
    ConvertOptions options;
    CodePages codePages;
    std::vector<std::uint8_t> bytes;
    Fr2Stream stream{bytes, codePages.Get(options.AnsiCodePage)};
    TfrxConvertState state{report, stream, codePages, options};
    TfrxReportPage* page = &report.Add<TfrxReportPage>();
};

}  // namespace frx::test
