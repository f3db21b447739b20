#pragma once
// File names as UTF-8 text, whatever the system keeps them as (bytes on POSIX
// systems, UTF-16 on Windows).
#include <filesystem>
#include <string>
#include <string_view>

namespace frx {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace frx
