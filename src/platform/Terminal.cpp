/*
 * Asks the C runtime whether file descriptor 2, the error output, is attached to a terminal.
 */
#include "platform/Terminal.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace frx {

#ifdef _WIN32
bool StderrIsTerminal() { return _isatty(2) != 0; }
#else
bool StderrIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }
#endif

}  // namespace frx
