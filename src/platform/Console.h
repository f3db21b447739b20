#pragma once
// The program's arguments and standard streams, as each system hands them over.
#include <string>
#include <vector>

namespace frx {

// The arguments after the program name, as UTF-8. On Windows they are taken from
// the wide command line, so any file name comes through.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Readies the standard streams for UTF-8 text with "\n" line ends while it lives:
// on Windows the console shows UTF-8, and redirected output gets exactly the bytes
// it gets on other systems.
class StandardStreamsSession {
public:
    StandardStreamsSession();
    ~StandardStreamsSession();
    StandardStreamsSession(const StandardStreamsSession&) = delete;
    StandardStreamsSession& operator=(const StandardStreamsSession&) = delete;

private:
    // The console's code page to put back at the end; 0 for none.
    unsigned restoreCodePage_ = 0;
};

enum class StandardStream { Output, Error };
// True when the stream goes to a terminal (a console on Windows), not a file or pipe.
bool IsTerminal(StandardStream stream);

}  // namespace frx
