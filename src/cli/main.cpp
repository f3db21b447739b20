/*
 * Routes the parsed command line: help and version write to standard output and return 0, convert
 * and dump return their runner's exit code, and bad usage leaves the switch.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ConversionRun.h"
#include "cli/DumpCommand.h"
#include "platform/Console.h"

int main(int argc, char** argv) {
    const frx::StandardStreamsSession streams;
    const std::vector<std::string> args = frx::ProgramArguments(argc, argv);
    const frx::ParsedCommandLine command = frx::ParseCommandLine(args);
    switch (command.Command) {
        case frx::CliCommand::Help:
            std::cout << frx::UsageText();
            return 0;
        case frx::CliCommand::Version:
            std::cout << "frf2fr3 " FRF2FR3_VERSION "\n";
            return 0;
        case frx::CliCommand::Convert:
            return frx::RunConvertCommand(command, std::cout, std::cerr, frx::IsTerminal(frx::StandardStream::Error));
        case frx::CliCommand::Dump:
            return frx::RunDumpCommand(command, std::cout, std::cerr);
        case frx::CliCommand::BadUsage:
            break;
    }
    // Bad usage reaches here only by break: the problem, a blank line and the usage text go to
    // standard error, with exit code 2.
    std::cerr << "frf2fr3: " << command.Problem << "\n\n" << frx::UsageText();
    return 2;
}
