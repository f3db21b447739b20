#pragma once
// Runs the built frf2fr3 program and captures what it says.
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

}  // namespace frx::test
