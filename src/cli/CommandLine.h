#pragma once
// The command's arguments, parsed into plain data without touching the files.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace frx {

enum class CliCommand { Convert, Dump, Help, Version, BadUsage };

struct ParsedCommandLine {
    CliCommand Command = CliCommand::BadUsage;
    // Why the arguments were rejected, for BadUsage.
    std::string Problem;
    // For Convert: the files and folders in the order given; for Dump: the one file.
    std::vector<std::filesystem::path> Paths;
    std::optional<std::filesystem::path> OutputDir;
    std::optional<int> AnsiCodePage;
    // Files converted at once; the number of cores when not given.
    std::optional<unsigned> Jobs;
    // Folders with their subfolders.
    bool Recursive = false;
    // Convert what a damaged file holds instead of failing it.
    bool Salvage = false;
};

// `args` are the arguments after the program name.
ParsedCommandLine ParseCommandLine(std::span<const std::string> args);

std::string UsageText();

}  // namespace frx
