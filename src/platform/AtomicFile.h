#pragma once
// Replacing a file only once its new content is complete.
#include <filesystem>
#include <string_view>

namespace frx {

// Writes `bytes` to a temporary file in the target's folder and renames it over
// the target. On failure the target is untouched, the temporary file removed, and
// an exception names the path and the system's reason.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace frx
