#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/AtomicFile.h"

namespace frx {
namespace {

namespace fs = std::filesystem;

struct AtomicFile : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("atomic-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

TEST_F(AtomicFile, WritesAndReplacesWholeContent) {
    const fs::path target = dir / "a.fr3";
    WriteFileAtomically(target, "first, longer content");
    WriteFileAtomically(target, std::string("second\0x", 8));
    EXPECT_EQ(Read(target), std::string("second\0x", 8));
    EXPECT_EQ(EntryCount(), 1u);  // no temporary file left behind
}

TEST_F(AtomicFile, MissingFolderFailsWithPathAndReason) {
    const fs::path target = dir / "missing" / "a.fr3";
    try {
        WriteFileAtomically(target, "x");
        FAIL();
    } catch (const std::exception& e) {
        const std::string msg = e.what();
        EXPECT_EQ(msg.find("Cannot create file \"" + target.string() + "\". "), 0u) << msg;
        EXPECT_NE(msg.find("No such file or directory"), std::string::npos) << msg;
    }
}

TEST_F(AtomicFile, FailedReplaceKeepsTheTargetAndLeavesNoTemporary) {
    const fs::path target = dir / "a.fr3";
    fs::create_directory(target);  // cannot be replaced by a file
    std::ofstream(target / "keep") << "kept";
    EXPECT_THROW(WriteFileAtomically(target, "new"), std::runtime_error);
    EXPECT_EQ(Read(target / "keep"), "kept");
    EXPECT_EQ(EntryCount(), 1u);
}

}  // namespace
}  // namespace frx
