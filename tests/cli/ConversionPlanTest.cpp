/*
 * Tests PlanConversions on real files, folders and links made in a temporary folder. The tests
 * check which sources a folder or a named file yields, in what order, and whether each target sits
 * beside its source or in the output folder. They also check which entries carry a problem text
 * instead of failing the whole plan. Summary reduces a plan to relative source, target and
 * convertible triples, so one EXPECT_EQ compares a whole plan and prints it readably on failure.
 */
#include "cli/ConversionPlan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace frx {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// What a plan entry says, with paths relative to the test's folder for readable failures.
struct Entry {
    std::string source;
    std::string target;
    // True exactly when the planned entry has an empty problem text.
    bool convertible;

    // The defaulted comparison lets whole vectors of entries be compared by EXPECT_EQ.
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.source << " -> " << e.target << (e.convertible ? "" : " (fails)");
}

std::vector<Entry> Summary(const std::vector<PlannedConversion>& plan, const fs::path& root) {
    std::vector<Entry> entries;
    // An empty target stays empty rather than becoming a path relative to the root.
    for (const PlannedConversion& planned : plan)
        entries.push_back({planned.Source.lexically_relative(root).generic_string(),
                           planned.Target.empty() ? "" : planned.Target.lexically_relative(root).generic_string(),
                           planned.Problem.empty()});
    return entries;
}

// Takes the paths by value so tests can pass brace lists of paths directly.
std::vector<PlannedConversion> Plan(std::vector<fs::path> paths, std::optional<fs::path> outputDir = std::nullopt) {
    return PlanConversions(paths, outputDir);
}

TEST(ConversionPlanTest, FolderGivesItsFrfFilesInNameOrderWithoutSubfolders) {
    TempFolder temp;
    // Mixed-case .frf extensions count. These must not appear: notes.txt, a.frf.bak, a file named
    // just frf, the file inside sub, and the folder named folder.frf.
    for (const char* name : {"c.Frf", "a.frf", "B.FRF", "notes.txt", "a.frf.bak", "frf", "sub/d.frf"})
        temp.Write(fs::path("in") / name, "x");
    fs::create_directories(temp.Path() / "in" / "folder.frf");

    const std::vector<PlannedConversion> plan = Plan({temp.Path() / "in"});

    // The expected order B.FRF, a.frf, c.Frf shows that names are ordered by byte value, with
    // upper case first, not case-blind.
    EXPECT_EQ(Summary(plan, temp.Path()), (std::vector<Entry>{{"in/B.FRF", "in/B.fr3", true},
                                                              {"in/a.frf", "in/a.fr3", true},
                                                              {"in/c.Frf", "in/c.fr3", true}}));
}

TEST(ConversionPlanTest, NamedFilesKeepTheirOrderAndOutputDirTakesTheTargets) {
    TempFolder temp;
    const fs::path z = temp.Write("z.FRF", "x");
    const fs::path a = temp.Write("sub/a.frf", "x");

    // Named files keep the order they were given, not name order. Without an output folder, each
    // target sits beside its source with the .fr3 extension.
    EXPECT_EQ(Summary(Plan({z, a}), temp.Path()),
              (std::vector<Entry>{{"z.FRF", "z.fr3", true}, {"sub/a.frf", "sub/a.fr3", true}}));
    // Targets drop the source's own subfolder, so sub/a.frf goes to out/new/a.fr3. The output
    // folder does not have to exist for planning.
    EXPECT_EQ(Summary(Plan({z, a}, temp.Path() / "out/new"), temp.Path()),
              (std::vector<Entry>{{"z.FRF", "out/new/z.fr3", true}, {"sub/a.frf", "out/new/a.fr3", true}}));
}

TEST(ConversionPlanTest, SameFileNamedTwiceIsConvertedOnce) {
    TempFolder temp;
    const fs::path a = temp.Write("in/a.frf", "x");
    temp.Write("in/b.frf", "x");

    // The same file through a linked folder and through a link of its own.
    fs::create_directory_symlink(temp.Path() / "in", temp.Path() / "alias");
    fs::create_directories(temp.Path() / "links");
    fs::create_symlink(a, temp.Path() / "links" / "c.frf");

    // Five paths name only two files: a directly, a through in/.., a and b through the folder in,
    // b through the linked folder, and a through its own link. Each file is kept once, under the
    // first path that reached it.
    const std::vector<PlannedConversion> plan =
        Plan({a, temp.Path() / "in" / ".." / "in" / "a.frf", temp.Path() / "in", temp.Path() / "alias" / "b.frf",
              temp.Path() / "links" / "c.frf"},
             temp.Path() / "out");

    EXPECT_EQ(Summary(plan, temp.Path()),
              (std::vector<Entry>{{"in/a.frf", "out/a.fr3", true}, {"in/b.frf", "out/b.fr3", true}}));
}

TEST(ConversionPlanTest, SourcesSharingATargetBothFailNamingEachOther) {
    TempFolder temp;
    temp.Write("in/a.frf", "x");
    temp.Write("in/a.FRF", "x");
    temp.Write("in/b.frf", "x");
    const fs::path xa = temp.Write("x/r.frf", "x");
    const fs::path ya = temp.Write("y/r.frf", "x");

    // Without an output folder, a.frf and a.FRF both map to in/a.fr3, while b.frf is unaffected.
    const std::vector<PlannedConversion> beside = Plan({temp.Path() / "in"});
    ASSERT_EQ(beside.size(), 3u);
    // In byte order a.FRF sorts before a.frf. So entry 0 is a.FRF and must name a.frf, and entry 1
    // is a.frf and must name a.FRF.
    EXPECT_NE(beside[0].Problem.find((temp.Path() / "in/a.frf").string()), std::string::npos) << beside[0].Problem;
    EXPECT_NE(beside[1].Problem.find((temp.Path() / "in/a.FRF").string()), std::string::npos) << beside[1].Problem;
    EXPECT_TRUE(beside[2].Problem.empty()) << beside[2].Problem;

    // Apart they do not meet; into one folder they do.
    for (const PlannedConversion& planned : Plan({xa, ya})) EXPECT_TRUE(planned.Problem.empty()) << planned.Problem;
    // Into out both sources become out/r.fr3, so each problem names the other source. Entry 0,
    // from x, names y, and entry 1 names x.
    const std::vector<PlannedConversion> together = Plan({xa, ya}, temp.Path() / "out");
    ASSERT_EQ(together.size(), 2u);
    EXPECT_NE(together[0].Problem.find(ya.string()), std::string::npos) << together[0].Problem;
    EXPECT_NE(together[1].Problem.find(xa.string()), std::string::npos) << together[1].Problem;
}

// An ".fr3" source is read and saved again, but never over itself.
TEST(ConversionPlanTest, Fr3SourcesNeedAnotherTarget) {
    TempFolder temp;
    const fs::path fr3 = temp.Write("report.fr3", "x");
    const std::vector<PlannedConversion> beside = Plan({fr3});
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_EQ(beside[0].Problem, "the target would overwrite its own source; name another output folder");

    const std::vector<PlannedConversion> elsewhere = Plan({fr3}, temp.Path() / "out");
    ASSERT_EQ(elsewhere.size(), 1u);
    EXPECT_TRUE(elsewhere[0].Problem.empty());
    // The file name is kept as it is, because it already ends in .fr3.
    EXPECT_EQ(elsewhere[0].Target, temp.Path() / "out" / "report.fr3");
}

TEST(ConversionPlanTest, PathsThatCannotBeConvertedFailAlone) {
    TempFolder temp;
    const fs::path good = temp.Write("good.frf", "x");
    const fs::path text = temp.Write("notes.txt", "x");
    fs::create_directories(temp.Path() / "links");
    // A link whose target was never created. The links folder holds only this link.
    fs::create_symlink(temp.Path() / "gone.frf", temp.Path() / "links" / "dangling.frf");

    // The folder empty holds an .frf file only in a subfolder, so it counts as having none.
    temp.Write("empty/sub/deeper.frf", "x");

    const std::vector<PlannedConversion> plan =
        Plan({temp.Path() / "missing.frf", text, temp.Path() / "links", good, temp.Path() / "empty"});

    // There is one entry per path, in the given order, and good still converts: a failing path
    // does not stop the others.
    ASSERT_EQ(plan.size(), 5u);
    EXPECT_EQ(plan[0].Problem, "no such file or folder");
    EXPECT_EQ(plan[1].Problem, "not an .frf or .fr3 file");
    // A folder's dangling link is listed under the link's own path, with the same problem as a
    // missing file.
    EXPECT_EQ(plan[2].Source, temp.Path() / "links" / "dangling.frf");
    EXPECT_EQ(plan[2].Problem, "no such file or folder");
    EXPECT_EQ(plan[3].Source, good);
    EXPECT_TRUE(plan[3].Problem.empty());
    EXPECT_EQ(plan[4].Source, temp.Path() / "empty");
    EXPECT_EQ(plan[4].Problem, "no .frf files in this folder (its subfolders are not searched)");
}

}  // namespace
}  // namespace frx
