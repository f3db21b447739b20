/*
 * Checks ParseCommandLine against tables of argument lists. Convert calls must yield their paths,
 * output folder and code page. Rejected calls must come back as bad usage with a message naming
 * the offending part. Help and version flags must take over from any command. Each table row is
 * one parameterized test instance, and gtest names a failing row by its argument list.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace frx {
namespace {

using Args = std::vector<std::string>;

// One accepted convert call and what the parse must yield. An option that is not given must stay
// nullopt.
struct ConvertCase {
    Args args;
    std::vector<std::filesystem::path> paths;
    std::optional<std::filesystem::path> outputDir;
    std::optional<int> ansiCodePage;
};

// Lets gtest show a failing row as its argument list rather than as raw bytes.
void PrintTo(const ConvertCase& c, std::ostream* os) { *os << testing::PrintToString(c.args); }

class ConvertArgumentsTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertArgumentsTest, CollectsPathsAndOptions) {
    const ConvertCase& c = GetParam();
    const ParsedCommandLine parsed = ParseCommandLine(c.args);
    // ASSERT ends the row on a wrong command, since the other fields mean nothing then. The
    // problem text is printed to show why the parse failed.
    ASSERT_EQ(parsed.Command, CliCommand::Convert) << parsed.Problem;
    EXPECT_EQ(parsed.Paths, c.paths);
    EXPECT_EQ(parsed.OutputDir, c.outputDir);
    EXPECT_EQ(parsed.AnsiCodePage, c.ansiCodePage);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConvertArgumentsTest,
    testing::Values(ConvertCase{{"convert", "a.frf"}, {"a.frf"}, std::nullopt, std::nullopt},
                    // Options may come before, between and after the paths.
                    ConvertCase{{"convert", "a.frf", "-o", "out", "dir", "--codepage", "1251"},
                                {"a.frf", "dir"},
                                "out",
                                1251},
                    ConvertCase{{"convert", "--codepage", "936", "-o", "o", "x"}, {"x"}, "o", 936},
                    // After "--" and for a lone "-" nothing is an option.
                    ConvertCase{{"convert", "--", "-o", "--help"}, {"-o", "--help"}, std::nullopt, std::nullopt},
                    ConvertCase{{"convert", "-"}, {"-"}, std::nullopt, std::nullopt}));

// A rejected call, and a piece of text the problem message must contain, so the wording around
// that piece may change freely.
struct BadUsageCase {
    Args args;
    std::string problemPart;  // what the message must name
};

void PrintTo(const BadUsageCase& c, std::ostream* os) { *os << testing::PrintToString(c.args); }

class BadUsageTest : public testing::TestWithParam<BadUsageCase> {};

TEST_P(BadUsageTest, IsRejectedWithAReason) {
    const ParsedCommandLine parsed = ParseCommandLine(GetParam().args);
    EXPECT_EQ(parsed.Command, CliCommand::BadUsage);
    EXPECT_NE(parsed.Problem.find(GetParam().problemPart), std::string::npos) << parsed.Problem;
}

// The rows cover a missing or unknown command, a path in place of the command, and no paths at
// all. They also cover an unknown option, an option with no value or an empty one, a code page
// that is not plain digits, too large or unknown like 4242, and each option given twice.
INSTANTIATE_TEST_SUITE_P(
    Table, BadUsageTest,
    testing::Values(BadUsageCase{{}, "no command"}, BadUsageCase{{"export", "a.frf"}, "export"},
                    BadUsageCase{{"a.frf"}, "a.frf"}, BadUsageCase{{"convert"}, "at least one"},
                    BadUsageCase{{"convert", "-o", "out"}, "at least one"},
                    BadUsageCase{{"convert", "a.frf", "--verbose"}, "--verbose"},
                    BadUsageCase{{"convert", "a.frf", "-o"}, "-o"},
                    BadUsageCase{{"convert", "a.frf", "-o", ""}, "-o"},
                    BadUsageCase{{"convert", "a.frf", "-o", "x", "-o", "y"}, "twice"},
                    BadUsageCase{{"convert", "a.frf", "--codepage"}, "--codepage"},
                    BadUsageCase{{"convert", "a.frf", "--codepage", "cp1251"}, "cp1251"},
                    BadUsageCase{{"convert", "a.frf", "--codepage", "1251x"}, "1251x"},
                    BadUsageCase{{"convert", "a.frf", "--codepage", "-1251"}, "-1251"},
                    BadUsageCase{{"convert", "a.frf", "--codepage", ""}, "--codepage"},
                    BadUsageCase{{"convert", "a.frf", "--codepage", "99999999999"}, "99999999999"},
                    BadUsageCase{{"convert", "a.frf", "--codepage", "4242"}, "4242"},
                    BadUsageCase{{"convert", "a.frf", "--codepage", "1251", "--codepage", "1250"}, "twice"}));

// --help wins even after a complete convert call, so the parser must scan all arguments before
// judging the rest.
TEST(CommandLineTest, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(ParseCommandLine(Args{"--help"}).Command, CliCommand::Help);
    EXPECT_EQ(ParseCommandLine(Args{"-h"}).Command, CliCommand::Help);
    EXPECT_EQ(ParseCommandLine(Args{"convert", "a.frf", "--help"}).Command, CliCommand::Help);
    EXPECT_EQ(ParseCommandLine(Args{"--version"}).Command, CliCommand::Version);
}

}  // namespace
}  // namespace frx
