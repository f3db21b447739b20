#pragma once
// Reading a template file of either kind into an FR3 report model.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "fr3model/Report.h"

namespace frx::render {

// The file's bytes; throws std::runtime_error with the system's reason.
std::vector<std::uint8_t> ReadTemplateBytes(const QString& path);
bool IsFr2Path(const QString& path);

struct LoadedReport {
    std::unique_ptr<TfrxReport> Report;
    std::vector<std::string> Warnings;  // what loading skipped or mended
};

// ".frf" is converted (codePage 0 follows the locale); ".fr3" is read as XML.
// Throws when the file cannot be read or converted.
LoadedReport LoadReportFile(const QString& path, int codePage);

}  // namespace frx::render
