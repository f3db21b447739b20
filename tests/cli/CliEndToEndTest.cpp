// The built program on small folders: what it writes, prints and exits with.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliProcess.h"
#include "support/Fr2Records.h"
#include "support/TempFolder.h"

namespace frx {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::CliSpelling;
using test::ReadFileBytes;
using test::RunCli;
using test::TempFolder;

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A version-25 report with one empty page.
const std::string kValidFr2 = Text(test::ReportStream(25).Data());
// The same followed by record type 100, which no reader knows.
const std::string kBrokenFr2 = kValidFr2 + "\x64";
// The exact reason the reader gives: the unknown record is the second one, and it begins where the
// valid stream ends.
const std::string kBrokenReason =
    "Error in frf file: record 2 (type 100) at offset " + std::to_string(kValidFr2.size()) + " has an unknown type";

// Status words are padded to the same eight-character width, so the source paths line up.
std::string Ok(const fs::path& source, const fs::path& target) {
    return "ok      " + CliSpelling(source) + " -> " + CliSpelling(target) + "\n";
}

std::string Failed(const fs::path& source, const std::string& reason) {
    return "failed  " + CliSpelling(source) + ": " + reason + "\n";
}

std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    // Collects names only, without descending into subfolders; used to check that nothing extra or
    // temporary is left behind.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool IsReport(const fs::path& file) {
    // Counts a file as a report when it starts with an XML declaration and contains a TfrxReport
    // element.
    return fs::exists(file) && ReadFileBytes(file).starts_with("<?xml") &&
           ReadFileBytes(file).find("<TfrxReport ") != std::string::npos;
}

// A folder that refuses new files for its lifetime. Permissions do not stop root,
// so where they are not enough the folder is also made immutable.
class ReadOnlyFolder {
public:
    // Mode 0555 removes write permission for everyone. If a probe file can still be created,
    // chattr +i is tried, and whether it worked is remembered so the destructor can undo it.
    explicit ReadOnlyFolder(fs::path path) : path_(std::move(path)) {
        fs::permissions(path_, fs::perms(0555));
        if (!Refuses()) immutable_ = std::system(("chattr +i '" + path_.string() + "' 2>/dev/null").c_str()) == 0;
    }
    ~ReadOnlyFolder() {
        if (immutable_) std::system(("chattr -i '" + path_.string() + "'").c_str());
        // Write permission is restored so the temporary folder can later be removed.
        fs::permissions(path_, fs::perms(0755));
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Refuses() const {
        const fs::path probe = path_ / "probe";
        // Refusal is tested by creating a probe file; a probe that succeeds is deleted at once so
        // the folder stays empty.
        const int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

private:
    fs::path path_;
    bool immutable_ = false;
};

// usageOnStdout: help that was asked for goes to stdout, while usage errors go to stderr.
struct UsageCase {
    std::vector<std::string> args;
    int exitCode;
    bool usageOnStdout;
};

class CliUsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageTest, PrintsUsageWhereItBelongs) {
    const UsageCase& c = GetParam();
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    const std::string& usageStream = c.usageOnStdout ? result.out : result.err;
    const std::string& otherStream = c.usageOnStdout ? result.err : result.out;
    // The usage text must appear on its own stream, and the other stream must stay completely
    // empty.
    EXPECT_NE(usageStream.find("Usage: frf2fr3 convert PATH..."), std::string::npos) << usageStream;
    EXPECT_EQ(otherStream, "");
}

// Help exits 0. Everything else exits 2: no command, an unknown command or option, a non-numeric
// or unknown code page, -j that is zero, non-numeric, missing or repeated, and -r given to dump.
INSTANTIATE_TEST_SUITE_P(Table, CliUsageTest,
                         testing::Values(UsageCase{{"--help"}, 0, true},
                                         UsageCase{{"convert", "x.frf", "--help"}, 0, true},
                                         UsageCase{{}, 2, false}, UsageCase{{"transmogrify"}, 2, false},
                                         UsageCase{{"convert"}, 2, false},
                                         UsageCase{{"convert", "x.frf", "--force"}, 2, false},
                                         UsageCase{{"convert", "x.frf", "--codepage", "abc"}, 2, false},
                                         UsageCase{{"convert", "x.frf", "--codepage", "4242"}, 2, false},
                                         UsageCase{{"convert", "x.frf", "-j", "0"}, 2, false},
                                         UsageCase{{"convert", "x.frf", "-j", "two"}, 2, false},
                                         UsageCase{{"convert", "x.frf", "-j"}, 2, false},
                                         UsageCase{{"convert", "x.frf", "-j", "2", "-j", "3"}, 2, false},
                                         UsageCase{{"dump", "x.frf", "-r"}, 2, false}));

TEST(CliTest, VersionNamesTheProgram) {
    const CliResult result = RunCli({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    // The whole output must be the program name, three dot-separated numbers and a newline.
    EXPECT_TRUE(std::regex_match(result.out, std::regex("frf2fr3 [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << result.out;
}

TEST(CliTest, BadFilesFailAloneAndKeepWhatWasThere) {
    TempFolder temp;
    const fs::path dir = temp.Path();
    temp.Write("a.frf", kValidFr2);
    temp.Write("b.frf", kBrokenFr2);
    temp.Write("b.fr3", "previous b");
    temp.Write("c.FRF", kValidFr2);
    temp.Write("d.frf", kBrokenFr2);

    // missing.frf does not exist; it is listed after the folder, so its failure is reported last.
    const CliResult result = RunCli({"convert", dir.string(), (dir / "missing.frf").string()});

    EXPECT_EQ(result.exitCode, 1);
    // Folder entries sort by byte value, so "c.FRF" comes after the lower-case "b".
    EXPECT_EQ(result.out, Ok(dir / "a.frf", dir / "a.fr3") + Failed(dir / "b.frf", kBrokenReason) +
                              Ok(dir / "c.FRF", dir / "c.fr3") + Failed(dir / "d.frf", kBrokenReason) +
                              Failed(dir / "missing.frf", "no such file or folder") + "2 converted, 3 failed\n");
    EXPECT_TRUE(IsReport(dir / "a.fr3"));
    EXPECT_TRUE(IsReport(dir / "c.fr3"));
    // A failed conversion leaves an existing target untouched.
    EXPECT_EQ(ReadFileBytes(dir / "b.fr3"), "previous b");
    // No d.fr3 and no temporary file left behind.
    EXPECT_EQ(FileNames(dir), (std::set<std::string>{"a.frf", "a.fr3", "b.frf", "b.fr3", "c.FRF", "c.fr3", "d.frf"}));
}

TEST(CliTest, ManyFilesReportInTheOrderGiven) {
    TempFolder temp;
    std::vector<std::string> args{"convert"};
    std::string expected;
    // Named from "x" down to "a", every third one broken.
    for (int i = 23; i >= 0; --i) {
        const fs::path source = temp.Write(std::string(1, static_cast<char>('a' + i)) + ".frf",
                                           i % 3 == 0 ? kBrokenFr2 : kValidFr2);
        args.push_back(source.string());
        expected += i % 3 == 0 ? Failed(source, kBrokenReason)
                               : Ok(source, fs::path(source).replace_extension(".fr3"));
    }

    const CliResult result = RunCli(args);

    EXPECT_EQ(result.exitCode, 1);
    // 24 files with 8 broken: 16 converted and 8 failed.
    EXPECT_EQ(result.out, expected + "16 converted, 8 failed\n");
}

TEST(CliTest, EverythingConvertedExitsZero) {
    TempFolder temp;
    const fs::path source = temp.Write("only.frf", kValidFr2);
    const CliResult result = RunCli({"convert", source.string()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Ok(source, temp.Path() / "only.fr3") + "1 converted, 0 failed\n");
    // A successful single conversion writes nothing to stderr.
    EXPECT_EQ(result.err, "");
}

TEST(CliTest, OutputDirIsCreatedAndSharedTargetsWriteNothing) {
    TempFolder temp;
    const fs::path xr = temp.Write("x/r.frf", kValidFr2);
    const fs::path yr = temp.Write("y/r.frf", kValidFr2);
    const fs::path ys = temp.Write("y/s.frf", kValidFr2);
    const fs::path out = temp.Path() / "out" / "nested";

    // x/r.frf and y/r.frf both map to out/nested/r.fr3, so each fails naming the other and neither
    // is written, while y/s.frf converts. The nested output folder is created along with its
    // missing parent.
    const CliResult result = RunCli({"convert", xr.string(), (temp.Path() / "y").string(), "-o", out.string()});

    EXPECT_EQ(result.exitCode, 1);
    const std::string sameTarget = "same target " + CliSpelling(out / "r.fr3") + " as ";
    EXPECT_EQ(result.out, Failed(xr, sameTarget + CliSpelling(yr)) + Failed(yr, sameTarget + CliSpelling(xr)) +
                              Ok(ys, out / "s.fr3") + "1 converted, 2 failed\n");
    EXPECT_EQ(FileNames(out), std::set<std::string>{"s.fr3"});
}

TEST(CliTest, OutputDirThatCannotBeCreatedFailsEveryFile) {
    TempFolder temp;
    const fs::path a = temp.Write("a.frf", kValidFr2);
    const fs::path b = temp.Write("b.frf", kValidFr2);
    // The output path runs through a regular file, so the folder cannot be created.
    const fs::path out = temp.Write("taken", "a file, not a folder") / "out";

    const CliResult result = RunCli({"convert", a.string(), b.string(), "-o", out.string()});

    EXPECT_EQ(result.exitCode, 1);
    const std::string reason = "cannot create the output folder " + CliSpelling(out) + ": ";
    const std::vector<std::string> lines = Lines(result.out);
    // One failure line per file, then the summary. The system's reason after the colon is not
    // compared.
    ASSERT_EQ(lines.size(), 3u) << result.out;
    EXPECT_TRUE(lines[0].starts_with("failed  " + CliSpelling(a) + ": " + reason)) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("failed  " + CliSpelling(b) + ": " + reason)) << lines[1];
    EXPECT_EQ(lines[2], "0 converted, 2 failed");
}

TEST(CliTest, ChineseAndCyrillicNamesComeThrough) {
    TempFolder temp;
    // The folder and file names mix Chinese and Cyrillic with a space, to check that paths pass
    // through unchanged.
    const fs::path in = temp.Path() / "报表 отчёты";
    const fs::path invoice = temp.Write("报表 отчёты/发票.frf", kValidFr2);
    const fs::path bill = temp.Write("报表 отчёты/Счёт-фактура.frf", kValidFr2);
    const fs::path out = temp.Path() / "输出 выход";

    const CliResult folder = RunCli({"convert", in.string(), "-o", out.string()});
    EXPECT_EQ(folder.exitCode, 0) << folder.err;
    // Sorted by UTF-8 bytes, the Cyrillic name comes before the Chinese one.
    EXPECT_EQ(folder.out, Ok(bill, out / "Счёт-фактура.fr3") + Ok(invoice, out / "发票.fr3") + "2 converted, 0 failed\n");
    EXPECT_TRUE(IsReport(out / "Счёт-фактура.fr3"));
    EXPECT_TRUE(IsReport(out / "发票.fr3"));

    // A single file with no -o writes its target in the same folder as the source.
    const CliResult file = RunCli({"convert", invoice.string()});
    EXPECT_EQ(file.exitCode, 0) << file.err;
    EXPECT_EQ(file.out, Ok(invoice, in / "发票.fr3") + "1 converted, 0 failed\n");
    EXPECT_TRUE(IsReport(in / "发票.fr3"));

    // dump only has to succeed when given a non-ASCII path.
    const CliResult dump = RunCli({"dump", bill.string()});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
}

TEST(CliTest, ReadOnlyTargetFolderFailsEachFileAndWritesNothing) {
    TempFolder temp;
    const fs::path a = temp.Write("in/a.frf", kValidFr2);
    const fs::path b = temp.Write("in/b.frf", kValidFr2);
    const fs::path out = temp.Path() / "out";
    fs::create_directory(out);
    const ReadOnlyFolder readOnly(out);
    // The test is skipped where neither permissions nor chattr can stop writes.
    if (!readOnly.Refuses()) GTEST_SKIP() << "this system cannot make a folder read-only";

    const CliResult result = RunCli({"convert", a.string(), b.string(), "-o", out.string()});

    EXPECT_EQ(result.exitCode, 1);
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 3u) << result.out;
    // The reason goes on after the quoted path with the system's message, which is not compared.
    EXPECT_TRUE(lines[0].starts_with("failed  " + CliSpelling(a) + ": Cannot create file \"" +
                                     CliSpelling(out / "a.fr3") + "\". "))
        << lines[0];
    EXPECT_TRUE(lines[1].starts_with("failed  " + CliSpelling(b) + ": Cannot create file \"" +
                                     CliSpelling(out / "b.fr3") + "\". "))
        << lines[1];
    EXPECT_EQ(lines[2], "0 converted, 2 failed");
    // No partial or temporary files are left in the refused folder.
    EXPECT_TRUE(FileNames(out).empty());
}

TEST(CliTest, SourceDateEpochMakesRunsByteIdentical) {
    TempFolder temp;
    const fs::path source = temp.Write("a.frf", kValidFr2);
    const fs::path target = temp.Path() / "a.fr3";

    // 86400 seconds after 1970-01-01 is day 25570 of the date-time scale.
    ASSERT_EQ(RunCli({"convert", source.string()}, "86400").exitCode, 0);
    const std::string first = ReadFileBytes(target);
    ASSERT_EQ(RunCli({"convert", source.string()}, "86400").exitCode, 0);
    // Two runs with the same epoch must give identical bytes.
    EXPECT_EQ(ReadFileBytes(target), first);
    EXPECT_NE(first.find("ReportOptions.CreateDate=\"25570\""), std::string::npos) << first;

    // A value that is not whole seconds is ignored, with a notice.
    const CliResult ignored = RunCli({"convert", source.string()}, "1.5");
    EXPECT_EQ(ignored.exitCode, 0);
    EXPECT_NE(ignored.err.find("ignoring SOURCE_DATE_EPOCH=1.5"), std::string::npos) << ignored.err;
    // When the value is ignored, the creation date is no longer the fixed day.
    EXPECT_EQ(ReadFileBytes(target).find("CreateDate=\"25570\""), std::string::npos);
}

}  // namespace
}  // namespace frx
