#pragma once
// Saving components and reports as ".fr3" XML documents.
#include <filesystem>
#include <ostream>
#include <string>

namespace frx {

class TfrxComponent;
class TfrxReport;

// The whole document of a component (and its descendants when asked).
std::string SaveComponentToString(const TfrxComponent& component, bool saveChildren, bool saveDefaultValues);
// The ".fr3" document of a report, as the bytes of the file.
std::string SaveReportToString(TfrxReport& report);
void SaveReportToStream(TfrxReport& report, std::ostream& stream);
// Streams the document to a temporary file beside the target and replaces the
// target only once the file is complete and flushed to disk.
void SaveReportToFile(TfrxReport& report, const std::filesystem::path& fileName);

}  // namespace frx
