/*
 * Builds the conversion settings shared by the convert and dump commands from the parsed command
 * line and the SOURCE_DATE_EPOCH variable, and reads a whole source file into memory.
 */
#include "cli/CommandOptions.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "cli/SourceDateEpoch.h"
#include "platform/LocaleCodePages.h"

namespace frx {

namespace fs = std::filesystem;

ConvertOptions CommandLineConvertOptions(const ParsedCommandLine& command, std::ostream& err) {
    ConvertOptions options = DefaultConvertOptions();
    if (command.AnsiCodePage) {
        options.AnsiCodePage = *command.AnsiCodePage;
        // The OEM code page is derived from the chosen ANSI one, so --codepage moves both
        // together.
        options.OemCodePage = OemCodePageFor(options.AnsiCodePage);
    }
    // An unset or empty variable changes nothing. A value that does not parse keeps the default
    // clock and only prints a notice to `err`.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        if (const auto seconds = ParseSourceDateEpoch(epoch))
            options.Clock = [now = UnixToDateTime(*seconds)] { return now; };
        else
            err << "frf2fr3: ignoring SOURCE_DATE_EPOCH=" << epoch << ": not a whole number of seconds\n";
    }
    return options;
}

std::vector<std::uint8_t> ReadSourceFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file: " + std::generic_category().message(errno));
    // Reserved at the file's size: a large template is held once, not in a
    // buffer grown by doubling.
    std::vector<std::uint8_t> data;
    std::error_code sizeError;
    // If the size cannot be read, only the reservation is skipped and reading still goes on.
    const auto size = fs::file_size(path, sizeError);
    if (!sizeError) data.reserve(static_cast<std::size_t>(size));
    // The file is read in 64 KiB chunks. The loop also runs when read fails with gcount() > 0, so
    // the last partial chunk at end of file is still appended.
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) data.insert(data.end(), buffer, buffer + in.gcount());
    // bad(), not fail(): reaching end of file sets failbit, which is the normal end of the loop.
    if (in.bad()) throw std::runtime_error("cannot read the file: " + std::generic_category().message(errno));
    return data;
}

}  // namespace frx
