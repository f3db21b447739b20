/*
 * Turns the arguments after the program name into a ParsedCommandLine. The first argument picks
 * help, version, convert or dump; the rest go through one shared scanner of paths and options,
 * after which convert and dump each apply their own limits. Nothing throws: each error becomes a
 * BadUsage result carrying a message, and a help option met before any error makes the whole
 * result Help. A code page number is checked by building a decoder for it. UsageText holds the
 * help users see.
 */
#include "cli/CommandLine.h"

#include <charconv>
#include <exception>
#include <utility>

#include "platform/CodePage.h"
#include "platform/Utf8Path.h"

namespace frx {

namespace {

// Every field other than the command keeps its default, so optional fields stay empty and flags
// false.
ParsedCommandLine Parsed(CliCommand command) {
    ParsedCommandLine result;
    result.Command = command;
    return result;
}

ParsedCommandLine BadUsage(std::string problem) {
    ParsedCommandLine result = Parsed(CliCommand::BadUsage);
    result.Problem = std::move(problem);
    return result;
}

bool IsHelpOption(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// Accepts only decimal digits with a value above 0: "4" gives 4, while "", "0", "4x", "+4", "-1"
// and values too large for unsigned give nullopt.
std::optional<unsigned> ParseJobs(const std::string& text) {
    unsigned jobs = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, jobs);
    if (text.empty() || ec != std::errc() || ptr != end || jobs == 0) return std::nullopt;
    return jobs;
}

struct CodePageArgument {
    int CodePage = 0;
    std::string Problem;  // empty when the page can be used
};

// A leading '-' is rejected explicitly because from_chars into an int accepts "-1251". A number
// that parses is then checked by building a decoder, and the message of any exception becomes the
// problem.
CodePageArgument ParseCodePage(const std::string& text) {
    CodePageArgument result;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, result.CodePage);
    if (text.empty() || text.front() == '-' || ec != std::errc() || ptr != end) {
        result.Problem = "--codepage needs a code page number, not \"" + text + "\"";
        return result;
    }
    // The decoder knows which pages exist and whether this system can convert them.
    try {
        CodePageDecoder decoder(result.CodePage);
    } catch (const std::exception& e) {
        result.Problem = e.what();
    }
    return result;
}

// The paths and options of convert and dump.
ParsedCommandLine ParsePathsAndOptions(CliCommand command, std::span<const std::string> args) {
    ParsedCommandLine result = Parsed(command);
    bool onlyPaths = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An argument shorter than two characters or not starting with '-' is a path, so "-" alone
        // is a path, and after "--" every argument is.
        if (onlyPaths || arg.size() < 2 || arg.front() != '-') {
            result.Paths.push_back(PathFromUtf8(arg));
        } else if (arg == "--") {
            onlyPaths = true;
        } else if (IsHelpOption(arg)) {
            // Help returns at once and drops the paths and options scanned so far.
            return Parsed(CliCommand::Help);
        } else if (arg == "-r") {
            result.Recursive = true;
        } else if (arg == "--salvage") {
            result.Salvage = true;
        } else if (arg == "-o" || arg == "--codepage" || arg == "-j") {
            if (i + 1 == args.size()) return BadUsage(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "-j") {
                // -j, -o and --codepage may each appear once, while -r and --salvage may repeat.
                if (result.Jobs) return BadUsage("-j is given twice");
                result.Jobs = ParseJobs(value);
                if (!result.Jobs) return BadUsage("-j needs a number of files above 0, not \"" + value + "\"");
            } else if (arg == "-o") {
                if (result.OutputDir) return BadUsage("-o is given twice");
                if (value.empty()) return BadUsage("-o needs a folder name");
                result.OutputDir = PathFromUtf8(value);
            } else {
                if (result.AnsiCodePage) return BadUsage("--codepage is given twice");
                const CodePageArgument codePage = ParseCodePage(value);
                if (!codePage.Problem.empty()) return BadUsage(codePage.Problem);
                result.AnsiCodePage = codePage.CodePage;
            }
        } else {
            return BadUsage("unknown option " + arg);
        }
    }
    return result;
}

ParsedCommandLine ParseConvert(std::span<const std::string> args) {
    ParsedCommandLine result = ParsePathsAndOptions(CliCommand::Convert, args);
    // Only a result still marked Convert is checked, so Help and BadUsage pass through unchanged.
    if (result.Command == CliCommand::Convert && result.Paths.empty())
        return BadUsage("convert needs at least one file or folder");
    return result;
}

ParsedCommandLine ParseDump(std::span<const std::string> args) {
    ParsedCommandLine result = ParsePathsAndOptions(CliCommand::Dump, args);
    if (result.Command != CliCommand::Dump) return result;
    // The checks run in order, so "dump -o x -j 2" reports the -o problem first; --salvage and
    // --codepage are allowed.
    if (result.OutputDir) return BadUsage("dump prints to the terminal and takes no -o");
    if (result.Jobs || result.Recursive) return BadUsage("dump reads one file and takes no -j or -r");
    if (result.Paths.size() != 1) return BadUsage("dump needs exactly one .frf file");
    return result;
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string> args) {
    // Help and version are recognized only as the first argument; after convert or dump, help goes
    // through the option scanner.
    if (args.empty()) return BadUsage("no command given");
    const std::string& command = args.front();
    if (IsHelpOption(command)) return Parsed(CliCommand::Help);
    if (command == "--version") return Parsed(CliCommand::Version);
    if (command == "convert") return ParseConvert(args.subspan(1));
    if (command == "dump") return ParseDump(args.subspan(1));
    return BadUsage("unknown command " + command);
}

// Help text for the command line; its exit codes and options describe what the convert command and
// this parser accept.
std::string UsageText() {
    return "Usage: frf2fr3 convert PATH... [-o DIR] [-r] [-j N] [--salvage] [--codepage N]\n"
           "       frf2fr3 dump FILE.frf [--salvage] [--codepage N]\n"
           "       frf2fr3 --help | --version\n"
           "\n"
           "Converts FR2 report templates (.frf) into FR3 templates (.fr3).\n"
           "Each PATH is an .frf file or a folder, whose .frf files are converted\n"
           "(with -r also those of its subfolders). A target is written beside its\n"
           "source, or into DIR with -o (created when missing).\n"
           "\n"
           "  -o DIR         write the .fr3 files into DIR, subfolders as under PATH\n"
           "  -r             convert folders with their subfolders\n"
           "  -j N           convert N files at once (default: the number of cores)\n"
           "  --salvage      convert what a damaged file holds, warn about the damage\n"
           "                 and exit 3 instead of failing the file\n"
           "  --codepage N   Windows code page of the templates' text (e.g. 1251);\n"
           "                 by default it follows the locale\n"
           "  --             treat every later argument as a PATH\n"
           "\n"
           "dump lists every record of one .frf file: its offset, type, fields and\n"
           "what the conversion made of it.\n"
           "\n"
           "Prints \"ok\" or \"failed\" per file in the order given, records it skipped\n"
           "as warnings under the file, and a count; on a terminal a progress line\n"
           "shows on stderr. Exits 0 when every file converted, 1 when any failed,\n"
           "2 on bad usage, 3 when --salvage converted a damaged file. A file cut\n"
           "short inside a record fails. With SOURCE_DATE_EPOCH set,\n"
           "reports are dated at that time so repeated runs give identical files.\n";
}

}  // namespace frx
