/*
 * Runs the program under test as a shell command and captures what it prints. The command is built
 * as a string: SOURCE_DATE_EPOCH is unset or set to a given value, every argument is
 * single-quoted, stdin comes from /dev/null, and stdout and stderr go to files in a temporary
 * folder. Those files are read back into a CliResult. Absolute path arguments are respelled by
 * CliSpelling when FRF2FR3_CLI_ROOT_DRIVE is set.
 */
#include "cli/CliProcess.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "support/TempFolder.h"

namespace frx::test {

namespace {

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    // Inside single quotes only the quote itself is special, so each ' becomes '\'' (close the
    // quote, add an escaped quote, reopen). For example, it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The program as a shell command.
std::string ProgramCommand() {
    const std::string command = Environment("FRF2FR3_CLI_COMMAND");
    // A command taken from the environment is used as written and not quoted, so it can carry its
    // own words, such as a runner in front of the program.
    return command.empty() ? ShellQuoted(FRF2FR3_CLI) : command;
}

}  // namespace

std::string CliSpelling(const std::filesystem::path& path) {
    const std::string rootDrive = Environment("FRF2FR3_CLI_ROOT_DRIVE");
    std::string text = path.string();
    if (rootDrive.empty() || !path.is_absolute()) return text;
    // With drive Z:, the path /tmp/a.frf becomes Z:\tmp\a.frf. Relative paths, or an unset drive,
    // leave the text unchanged.
    std::replace(text.begin(), text.end(), '/', '\\');
    return rootDrive + text;
}

CliResult RunCli(const std::vector<std::string>& args, const std::optional<std::string>& sourceDateEpoch) {
    const TempFolder capture;
    std::string command = "env -u SOURCE_DATE_EPOCH ";
    if (sourceDateEpoch) command += "SOURCE_DATE_EPOCH=" + ShellQuoted(*sourceDateEpoch) + " ";
    command += ProgramCommand();
    // Only arguments that begin with '/' are respelled. Everything else reaches the program as
    // given.
    for (const std::string& arg : args) command += " " + ShellQuoted(arg.starts_with('/') ? CliSpelling(arg) : arg);
    command += " >" + ShellQuoted((capture.Path() / "out").string()) + " 2>" +
               ShellQuoted((capture.Path() / "err").string()) + " </dev/null";

    const int status = std::system(command.c_str());
    // A status of -1 means no shell could be started. A shell ended by a signal has no exit code,
    // so both cases throw with the command in the message.
    if (status == -1 || !WIFEXITED(status)) throw std::runtime_error("could not run: " + command);
    return {WEXITSTATUS(status), ReadFileBytes(capture.Path() / "out"), ReadFileBytes(capture.Path() / "err")};
}

}  // namespace frx::test
