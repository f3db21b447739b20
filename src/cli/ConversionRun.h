#pragma once
// Running "frf2fr3 convert": one line per file, then a count.
#include <ostream>

#include "cli/CommandLine.h"

namespace frx {

// Converts every file the command names, each on its own, and prints its outcome
// to `out` in the order of the plan; notices, and the progress line when asked,
// go to `err`. Returns the exit status: 0 when every file converted, 1 when any
// failed, 3 when none failed but --salvage converted a damaged one.
int RunConvertCommand(const ParsedCommandLine& command, std::ostream& out, std::ostream& err,
                      bool showProgress = false);

}  // namespace frx
