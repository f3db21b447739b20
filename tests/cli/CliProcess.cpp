#include "cli/CliProcess.h"

#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>

#include "support/TempFolder.h"

namespace frx::test {

namespace {

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::optional<std::string>& sourceDateEpoch) {
    const TempFolder capture;
    std::string command = "env -u SOURCE_DATE_EPOCH ";
    if (sourceDateEpoch) command += "SOURCE_DATE_EPOCH=" + ShellQuoted(*sourceDateEpoch) + " ";
    command += ShellQuoted(FRF2FR3_CLI);
    for (const std::string& arg : args) command += " " + ShellQuoted(arg);
    command += " >" + ShellQuoted((capture.Path() / "out").string()) + " 2>" +
               ShellQuoted((capture.Path() / "err").string()) + " </dev/null";

    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status)) throw std::runtime_error("could not run: " + command);
    return {WEXITSTATUS(status), ReadFileBytes(capture.Path() / "out"), ReadFileBytes(capture.Path() / "err")};
}

}  // namespace frx::test
