// Arguments and streams are plain bytes on POSIX systems.
#include <unistd.h>

#include "platform/Console.h"

namespace frx {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

StandardStreamsSession::StandardStreamsSession() = default;
StandardStreamsSession::~StandardStreamsSession() = default;

bool IsTerminal(StandardStream stream) {
    return ::isatty(stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO) == 1;
}

}  // namespace frx
