#pragma once
// Replacing a file only once its new content is complete.
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/ByteSink.h"

namespace frx {

// Writes `bytes` to a temporary file in the target's folder and renames it over
// the target. On failure the target is untouched, the temporary file removed, and
// an exception names the path and the system's reason.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// The same with the content written by `write` through a buffer onto the
// temporary file, so that it is never held whole in memory. When `write` throws,
// the target is untouched and the temporary file removed; the exception goes on.
void WriteFileAtomically(const std::filesystem::path& target, const std::function<void(ByteSink&)>& write);

}  // namespace frx
