// The batch options of "convert": -j (files at once), -r (subfolders) and
// --salvage (damaged files), run through the built program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/CliProcess.h"
#include "support/Corpus.h"
#include "support/Fr2Records.h"
#include "support/TempFolder.h"

namespace frx {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::ReadFileBytes;
using test::RunCli;
using test::TempFolder;

// Caps how many corpus files the jobs test copies in, which keeps its two full runs short.
constexpr std::size_t kBatchSize = 40;

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The builder is taken by value. One memo record named Memo1, 100×20 with a single line "text", is
// appended, and the whole stream comes back as a byte string.
std::string Memo(test::Fr2Builder b) {
    test::ViewRecordFields v;
    v.Name = "Memo1";
    v.Width = 100;
    v.Height = 20;
    v.Memo = {"text"};
    test::WriteMemoRecord(b, v);
    return Text(b.Data());
}

// Every file below `folder`, relative to it, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // Keys are generic relative paths, so two output trees under different folders compare equal
    // when their contents match.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).generic_string()] = ReadFileBytes(entry.path());
    return files;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Replaces every occurrence, searching again from the start after each replacement.
    for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    return text;
}

// Corpus templates, with a broken file and a cut one among them, so failures
// land between conversions of every size.
TEST(CliJobs, OutputOrderAndBytesDoNotDependOnTheNumberOfJobs) {
    TempFolder temp;
    const fs::path in = temp.Path() / "in";
    std::size_t n = 0;
    for (const test::CorpusFile& file : test::CorpusFiles()) {
        // Only code page 1251 files are taken, since both runs force --codepage 1251. Once
        // kBatchSize files are copied, the rest are skipped.
        if (file.CodePage != 1251 || n == kBatchSize) continue;
        char name[16];
        // Zero-padded names such as t000.frf and t001.frf make byte order match numeric order.
        std::snprintf(name, sizeof name, "t%03zu.frf", n++);
        temp.Write(fs::path("in") / name, Text(test::ReadBytes(file.Path)));
    }
    const std::string valid = Memo(test::ReportStream(25));
    // In byte order t005a follows t005, and t017a and t017b follow t017. This places a broken
    // file, a cut file and a valid one between corpus conversions.
    temp.Write("in/t005a.frf", valid + "\x64");
    temp.Write("in/t017a.frf", valid.substr(0, valid.size() - 3));
    temp.Write("in/t017b.frf", valid);

    // Both runs get the same second argument, the SOURCE_DATE_EPOCH value, so their outputs can be
    // compared byte for byte.
    const CliResult one = RunCli({"convert", in.string(), "-o", (temp.Path() / "j1").string(), "-j", "1",
                                  "--codepage", "1251"}, "86400");
    const CliResult four = RunCli({"convert", in.string(), "-o", (temp.Path() / "j4").string(), "-j", "4",
                                   "--codepage", "1251"}, "86400");
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_EQ(four.exitCode, 1);
    // The two runs print different output folders, so each folder is replaced by OUT before the
    // printed lines are compared.
    EXPECT_EQ(Replace(four.out, test::CliSpelling(temp.Path() / "j4"), "OUT"),
              Replace(one.out, test::CliSpelling(temp.Path() / "j1"), "OUT"));
    EXPECT_NE(one.out.find("failed  " + test::CliSpelling(in / "t005a.frf") + ": Error in frf file"), std::string::npos);
    EXPECT_NE(one.out.find("failed  " + test::CliSpelling(in / "t017a.frf") + ": cut short"), std::string::npos);
    // Lines in the folder's name order, whatever finished first.
    std::vector<std::string> sources;
    const std::string folder = test::CliSpelling(in / "");
    for (std::size_t at = 0; (at = one.out.find(folder, at)) != std::string::npos; ++at)
        sources.push_back(one.out.substr(at + folder.size(), 9));
    EXPECT_TRUE(std::is_sorted(sources.begin(), sources.end())) << one.out;
    // n corpus files plus the three added ones, each reported exactly once.
    EXPECT_EQ(sources.size(), n + 3);

    const auto j1 = Tree(temp.Path() / "j1");
    // The broken and cut files write no target, so the output holds the n corpus conversions plus
    // t017b.
    EXPECT_EQ(j1.size(), n + 1);
    EXPECT_EQ(Tree(temp.Path() / "j4"), j1);
    // Not a terminal: no progress line.
    EXPECT_EQ(four.err, "");
}

TEST(CliRecursive, KeepsTheSubfoldersUnderTheOutputFolder) {
    TempFolder temp;
    const std::string valid = Text(test::ReportStream(25).Data());
    // c.FRF checks that the suffix match ignores case. notes.txt is not a template and is expected
    // to produce nothing.
    for (const char* name : {"in/a.frf", "in/sub/b.frf", "in/sub/deeper/c.FRF", "in/other/notes.txt"})
        temp.Write(name, valid);
    const fs::path in = temp.Path() / "in";
    const fs::path out = temp.Path() / "out";

    const CliResult flat = RunCli({"convert", in.string(), "-o", out.string()});
    EXPECT_EQ(flat.exitCode, 0) << flat.out;
    // Without -r, only the top-level a.frf is converted.
    EXPECT_EQ(Tree(out).size(), 1u);
    fs::remove_all(out);

    const CliResult deep = RunCli({"convert", "-r", in.string(), "-o", out.string()});
    EXPECT_EQ(deep.exitCode, 0) << deep.out;
    std::set<std::string> names;
    for (const auto& [name, bytes] : Tree(out)) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"a.fr3", "sub/b.fr3", "sub/deeper/c.fr3"}));
    EXPECT_NE(deep.out.find("ok      " + test::CliSpelling(in / "sub" / "deeper" / "c.FRF") + " -> " +
                            test::CliSpelling(out / "sub" / "deeper" / "c.fr3")),
              std::string::npos)
        << deep.out;

    // Without -o each target lies beside its source.
    const CliResult beside = RunCli({"convert", "-r", in.string()});
    EXPECT_EQ(beside.exitCode, 0);
    EXPECT_TRUE(fs::exists(in / "sub" / "deeper" / "c.fr3"));
    // A folder that holds no templates, only notes.txt, gives exit code 1.
    EXPECT_EQ(RunCli({"convert", "-r", (temp.Path() / "in" / "other").string()}).exitCode, 1);
}

TEST(CliSalvage, ConvertsACutFileWithItsDamageAndExitsThree) {
    TempFolder temp;
    const std::string valid = Memo(test::ReportStream(25));
    const fs::path cut = temp.Write("cut.frf", valid.substr(0, valid.size() - 3));
    const fs::path whole = temp.Write("whole.frf", valid);
    // The expected damage message names the offset where the stream ends, 3 bytes short of the
    // full stream.
    const std::string damage = "cut short at offset " + std::to_string(valid.size() - 3) + " inside record 2 (type 0)";

    const CliResult strict = RunCli({"convert", cut.string(), whole.string()});
    EXPECT_EQ(strict.exitCode, 1);
    // rfind with position 0 checks that the output starts with this exact failure line.
    EXPECT_EQ(strict.out.rfind("failed  " + test::CliSpelling(cut) + ": " + damage + "\n", 0), 0u) << strict.out;
    // A strict failure writes no target for the cut file.
    EXPECT_FALSE(fs::exists(temp.Path() / "cut.fr3"));

    const CliResult salvaged = RunCli({"convert", "--salvage", cut.string(), whole.string()});
    EXPECT_EQ(salvaged.exitCode, 3);
    EXPECT_NE(salvaged.out.find("damaged " + test::CliSpelling(cut) + " -> " + test::CliSpelling(temp.Path() / "cut.fr3") +
                                "\n  warning: "),
              std::string::npos)
        << salvaged.out;
    EXPECT_NE(salvaged.out.find("  warning: " + damage + "\n"), std::string::npos) << salvaged.out;
    // The damaged file counts as converted and is also tallied as damaged.
    EXPECT_NE(salvaged.out.find("2 converted, 0 failed, 1 of them damaged\n"), std::string::npos) << salvaged.out;
    EXPECT_TRUE(fs::exists(temp.Path() / "cut.fr3"));

    // Exit code 3 comes only when a file was damaged; a clean file under --salvage still exits 0.
    EXPECT_EQ(RunCli({"convert", "--salvage", whole.string()}).exitCode, 0);
}

}  // namespace
}  // namespace frx
