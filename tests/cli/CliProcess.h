#pragma once
// Runs the frf2fr3 program and captures what it says.
//
// The program is the one of this build, or the command in FRF2FR3_CLI_COMMAND
// (e.g. "wine build-windows/src/frf2fr3.exe"). With FRF2FR3_CLI_ROOT_DRIVE set
// (e.g. "Z:", the drive Wine gives the root folder), the program is a Windows one:
// arguments that are absolute paths are handed over in its spelling, and tests
// expect it to print paths that way.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace frx::test {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// SOURCE_DATE_EPOCH is set to `sourceDateEpoch`, or removed from the environment.
CliResult RunCli(const std::vector<std::string>& args,
                 const std::optional<std::string>& sourceDateEpoch = std::nullopt);

// How the program under test spells a path of this system.
std::string CliSpelling(const std::filesystem::path& path);

}  // namespace frx::test
