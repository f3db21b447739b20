#pragma once
// Reading a template file of either kind into an FR3 report model.
#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

#include "fr3model/Report.h"

namespace frx::render {

// The file's bytes; throws std::runtime_error with the system's reason.
std::vector<std::uint8_t> ReadTemplateBytes(const QString& path);
bool IsFr2Path(const QString& path);

// Loads the file as a report loads itself: an FR2 stream goes through the
// loading hook (which must be installed for ".frf" files), anything else
// through the ".fr3" reader. `codePage` is that of 8-bit text; 0 follows the
// locale. What loading passed over is in the report's Errors. Throws, with
// the reason, when the file cannot be read or loaded.
std::unique_ptr<TfrxReport> LoadReportFile(const QString& path, int codePage);

}  // namespace frx::render
