#pragma once
// Saving components and reports as ".fr3" XML documents.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace frx {

class TfrxComponent;
class TfrxReport;

// The whole document of a component (and its descendants when asked).
std::string SaveComponentToString(const TfrxComponent& component, bool saveChildren, bool saveDefaultValues);
// The ".fr3" document of a report, as the bytes of the file.
// `replacements`, when given, receives one line per value in which a character
// XML forbids was written as a space.
std::string SaveReportToString(TfrxReport& report, std::vector<std::string>* replacements = nullptr);
void SaveReportToStream(TfrxReport& report, std::ostream& stream);
// Builds the document in memory and replaces the file only once it is complete.
void SaveReportToFile(TfrxReport& report, const std::filesystem::path& fileName,
                      std::vector<std::string>* replacements = nullptr);

}  // namespace frx
