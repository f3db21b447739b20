#pragma once
// What the convert and dump commands share: conversion settings from the command
// line and the environment, and reading a source file.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "cli/CommandLine.h"
#include "converter/Convert.h"

namespace frx {

// The locale's code pages unless --codepage names one; a fixed clock when
// SOURCE_DATE_EPOCH is set (notices about it go to `err`).
ConvertOptions CommandLineConvertOptions(const ParsedCommandLine& command, std::ostream& err);
// The whole file; throws with the system's reason when it cannot be read.
std::vector<std::uint8_t> ReadSourceFile(const std::filesystem::path& path);

}  // namespace frx
