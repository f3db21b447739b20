#pragma once
// Which files a conversion run reads and writes, decided before anything is written.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace frx {

struct PlannedConversion {
    // As named on the command line, or the folder joined with the file's name.
    std::filesystem::path Source;
    // Empty when no target could be decided.
    std::filesystem::path Target;
    // Why the source will not be converted; empty when it will be.
    std::string Problem;
    // The source's folder relative to the folder named on the command line.
    std::filesystem::path Subfolder;
};

// ".fr3" sources are read and saved again; only named files, never a folder's.
bool IsFr3Source(const std::filesystem::path& path);

// Expands each path (an ".frf" file, or a folder whose ".frf" files are taken in
// name order, with those of its subfolders when `recursive`), drops repeats of the
// same file, and puts each target beside its source or in `outputDir`, under the
// source's subfolder. Paths that cannot be read and sources that would write the
// same target come back with a Problem.
std::vector<PlannedConversion> PlanConversions(std::span<const std::filesystem::path> paths,
                                               const std::optional<std::filesystem::path>& outputDir,
                                               bool recursive = false);

}  // namespace frx
