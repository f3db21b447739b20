// Feeds arbitrary bytes to the FR2 conversion and writes what it built to
// memory: whatever the input, the conversion ends with a report or an error,
// and the written document is well-formed.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <pugixml.hpp>
#include <span>
#include <string>

#include "converter/Convert.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"

namespace {

// Both paths: a strict conversion and one that keeps what a damaged stream holds.
void Convert(std::span<const std::uint8_t> bytes, bool salvage) {
    frx::ConvertOptions options;
    options.AnsiCodePage = 1251;
    options.Clock = [] { return 45000.0; };
    options.Salvage = salvage;
    frx::TfrxReport report(nullptr, options.Clock);
    try {
        frx::ConvertFR2Report(report, bytes, options);
    } catch (const std::exception&) {
        return;
    }
    const std::string xml = frx::SaveReportToString(report);
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Convert(bytes, false);
    Convert(bytes, true);
    return 0;
}
