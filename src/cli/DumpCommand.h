#pragma once
// `frf2fr3 dump FILE.frf`: every record of one file and what became of it.
#include <ostream>

#include "cli/CommandLine.h"

namespace frx {

// Exit status: 0 when the whole file was read, 1 when the conversion ended early.
int RunDumpCommand(const ParsedCommandLine& command, std::ostream& out, std::ostream& err);

}  // namespace frx
