#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/AtomicFile.h"
#include "support/TempFolder.h"

namespace frx {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;

struct AtomicFile : ::testing::Test {
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    test::TempFolder temp;
    const fs::path& dir = temp.Path();
};

TEST_F(AtomicFile, WritesAndReplacesWholeContent) {
    const fs::path target = dir / "a.fr3";
    WriteFileAtomically(target, "first, longer content");
    WriteFileAtomically(target, std::string("second\0x", 8));
    EXPECT_EQ(ReadFileBytes(target), std::string("second\0x", 8));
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
    EXPECT_EQ(ReadFileBytes(target / "keep"), "kept");
    EXPECT_EQ(EntryCount(), 1u);
}

// The file is created with the process's umask applied, whatever mode an earlier
// file of that name had.
TEST_F(AtomicFile, CreatedFileHonoursTheUmask) {
    const fs::path target = dir / "a.fr3";
    const struct {
        mode_t umask;
        fs::perms expected;
    } cases[] = {
        {022, fs::perms(0644)},
        {077, fs::perms(0600)},
        {027, fs::perms(0640)},
    };
    for (const auto& c : cases) {
        const mode_t previous = ::umask(c.umask);
        WriteFileAtomically(target, "x");
        ::umask(previous);
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, c.expected) << std::oct << c.umask;
    }
}

// A write that fails half way (here: past the file-size limit) leaves the old
// target and no temporary file.
TEST_F(AtomicFile, FailedWriteKeepsTheTargetAndLeavesNoTemporary) {
    const fs::path target = dir / "a.fr3";
    WriteFileAtomically(target, "old");

    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 4;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        WriteFileAtomically(target, std::string(100, 'n'));
    } catch (const std::exception& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(message.find("Cannot create file \"" + target.string() + "\". "), 0u) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(EntryCount(), 1u);
}

// Content written piece by piece, much longer than any buffer, arrives whole and
// in order.
TEST_F(AtomicFile, StreamedContentArrivesWhole) {
    const fs::path target = dir / "a.fr3";
    std::string expected;
    WriteFileAtomically(target, [&expected](ByteSink& sink) {
        for (int i = 0; i < 40000; ++i) {
            const std::string piece = std::to_string(i) + (i % 7 == 0 ? std::string(300, 'x') : ",");
            sink.Put(piece);
            expected += piece;
        }
    });
    EXPECT_EQ(ReadFileBytes(target), expected);
    EXPECT_EQ(EntryCount(), 1u);
}

// A writer that gives up after part of the document leaves the old target and
// no temporary file, and its own exception reaches the caller.
TEST_F(AtomicFile, WriterThatThrowsKeepsTheTargetAndLeavesNoTemporary) {
    const fs::path target = dir / "a.fr3";
    WriteFileAtomically(target, "old");
    EXPECT_THROW(WriteFileAtomically(target,
                                     [](ByteSink& sink) {
                                         sink.Put(std::string(200000, 'n'));  // already partly on disk
                                         throw std::length_error("too long");
                                     }),
                 std::length_error);
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(EntryCount(), 1u);
}

// Until Commit the old target stays as it was, with the new content beside it;
// a pending file dropped uncommitted leaves nothing behind.
TEST_F(AtomicFile, PendingFileReplacesTheTargetOnlyOnCommit) {
    const fs::path target = dir / "a.fr3";
    WriteFileAtomically(target, "old");
    {
        PendingFile dropped(target, [](ByteSink& sink) { sink.Put("dropped"); });
        EXPECT_EQ(EntryCount(), 2u);
    }
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_EQ(ReadFileBytes(target), "old");

    PendingFile pending(target, [](ByteSink& sink) { sink.Put("new"); });
    EXPECT_EQ(ReadFileBytes(target), "old");
    PendingFile moved(std::move(pending));
    moved.Commit();
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(EntryCount(), 1u);
}

// A file name of the longest length a folder takes is still saved, though the
// temporary name adds to it.
TEST_F(AtomicFile, LongestFileNameIsSaved) {
    std::string name;
    for (int i = 0; i < 83; ++i) name += "\xE6\x8A\xA5";  // 249 bytes
    name += ".fr3";
    const fs::path target = dir / name;
    WriteFileAtomically(target, "content");
    EXPECT_EQ(ReadFileBytes(target), "content");
    EXPECT_EQ(EntryCount(), 1u);
}

}  // namespace
}  // namespace frx
