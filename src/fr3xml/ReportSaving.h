#pragma once
// Saving components and reports as ".fr3" XML documents.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ByteSink.h"

namespace frx {

class TfrxComponent;
class TfrxReport;

// The whole document of a component (and its descendants when asked).
std::string SaveComponentToString(const TfrxComponent& component, bool saveChildren, bool saveDefaultValues);
// The ".fr3" document of a report, as the bytes of the file.
// `replacements`, when given, receives one line per value in which a character
// XML forbids was written as a space.
std::string SaveReportToString(TfrxReport& report, std::vector<std::string>* replacements = nullptr);
// The same written onto a sink, which is flushed at the end.
void SaveReportToSink(TfrxReport& report, ByteSink& sink, std::vector<std::string>* replacements = nullptr);
// Throws std::ios_base::failure when the stream refuses the bytes.
void SaveReportToStream(TfrxReport& report, std::ostream& stream);
// Writes the document through a buffer onto a temporary file beside the target
// and replaces the target only once the file is complete and on disk.
void SaveReportToFile(TfrxReport& report, const std::filesystem::path& fileName,
                      std::vector<std::string>* replacements = nullptr);

}  // namespace frx
