// Feeds arbitrary bytes to the ".fr3" reader and writes what it loaded to
// memory: whatever the input, loading ends with a report (or an error in its
// list), the written document is well-formed, and loading that document and
// writing it again changes no byte.
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "fr3model/Report.h"
#include "fr3xml/ReportLoading.h"
#include "fr3xml/ReportSaving.h"

namespace {

std::string LoadAndSave(std::string_view bytes) {
    frx::TfrxReport report(nullptr, [] { return 45000.0; });
    frx::LoadReportFromBytes(report, bytes, 936);
    return frx::SaveReportToString(report);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string first = LoadAndSave(std::string_view(reinterpret_cast<const char*>(data), size));
    pugi::xml_document doc;
    if (!doc.load_buffer(first.data(), first.size())) __builtin_trap();
    if (LoadAndSave(first) != first) __builtin_trap();
    return 0;
}
