#pragma once
// Replacing a file only once its new content is complete.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

namespace frx {

// Calls `write` with a buffered stream onto a temporary file in the target's
// folder, flushes that file to disk and renames it over the target. When `write`
// throws or a step fails, the target is untouched, the temporary file removed, and
// an exception names the path and the system's reason.
void WriteFileAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write);
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace frx
