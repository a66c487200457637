/*
 * Checks file operations against a real directory that the fixture supplies through dataPath().
 * Tests write through the engine's functions and then inspect the result partly through them and
 * partly through std::filesystem, which shows permissions, ages and leftover entries. Failures are
 * expected as return values, and what was there before must remain.
 */
#include "engine/storage/files.h"

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include "support/service_test.h"

namespace test {
namespace {
using namespace engine;
namespace fs = std::filesystem;

using FilesTest = ServiceTest;

TEST_F(FilesTest, WhatIsWrittenIsPrivateAndReadsBackByteForByte) {
    // The explicit length 3 keeps the zero byte, at which a plain C string would end.
    const std::string bytes = std::string("a\0\xff", 3) + std::string(200'000, 'x');
    ASSERT_TRUE(files::write(dataPath("file"), bytes));
    EXPECT_EQ(files::read(dataPath("file")), bytes);
    EXPECT_EQ(fs::status(dataPath("file")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dataPath("")).permissions(), fs::perms::owner_all);
}

TEST_F(FilesTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(files::write(dataPath("file"), "old"));
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, since an unprivileged process could not raise it again.
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files::write(dataPath("file"), std::string(1000, 'n'));
    // The limit is lifted before the checks, so that it does not affect what they write.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(files::read(dataPath("file")), "old");
    // A single entry means that the partly written temporary file is gone too.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataPath("")), {}), 1);
}

TEST_F(FilesTest, OnlyOldTemporaryFilesOfWritesAreCleared) {
    const auto make = [](const std::string& name, std::chrono::seconds age) {
        ASSERT_TRUE(files::write(dataPath(name), "x"));
        // The age is set after writing, because writing renews the time stamp.
        fs::last_write_time(dataPath(name), fs::file_time_type::clock::now() - age);
    };
    const std::chrono::minutes old(5);
    ASSERT_TRUE(files::createDirectory(dataPath("a/b")));
    ASSERT_TRUE(files::createDirectory(dataPath("c/.unfinished-dir000")));
    // Just the first two files qualify: a leading dot, the prefix, six more characters, and an age
    // over one minute. The others fail by being 1 s old, by a seventh character, by the lacking
    // dot or by another name; the link and the directory stay as well.
    make(".unfinished-AAAAAA", old);
    make("a/b/.unfinished-BBBBBB", old);
    make("a/.unfinished-CCCCCC", std::chrono::seconds(1));
    make("a/.unfinished-DDDDDDD", old);
    make("a/unfinished-EEEEEE", old);
    make("target", old);
    fs::create_symlink(dataPath("target"), dataPath("a/.unfinished-FFFFFF"));

    EXPECT_EQ(files::removeUnfinishedWrites(dataPath(""), std::chrono::minutes(1)), 2);
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataPath(""))) {
        // Cutting off the root leaves relative names, which requires dataPath("") to end with a
        // slash.
        left.push_back(entry.path().string().substr(dataPath("").size()));
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre(
                          "a", "a/b", "a/.unfinished-CCCCCC", "a/.unfinished-DDDDDDD", "a/unfinished-EEEEEE",
                          "a/.unfinished-FFFFFF", "c", "c/.unfinished-dir000", "target"));
    EXPECT_EQ(files::removeUnfinishedWrites(dataPath("missing"), {}), 0);
}

TEST_F(FilesTest, ADirectoryIsNoFileAndAFileNoDirectory) {
    ASSERT_TRUE(files::createDirectory(dataPath("a/b")));
    EXPECT_FALSE(files::exists(dataPath("a/b")));
    EXPECT_FALSE(files::read(dataPath("a/b")));
    EXPECT_FALSE(files::write(dataPath("a/b"), "x"));
    // Writing does not create a missing parent directory.
    EXPECT_FALSE(files::write(dataPath("missing/file"), "x"));

    const std::string before = files::writableDirectory();
    ASSERT_TRUE(files::write(dataPath("file"), "x"));
    EXPECT_FALSE(files::createDirectory(dataPath("file")));
    EXPECT_FALSE(files::setWritableDirectory(dataPath("file")));
    EXPECT_EQ(files::writableDirectory(), before);
}

TEST_F(FilesTest, RenameReplacesAndRemoveAcceptsWhatIsGone) {
    files::write(dataPath("a"), "first");
    files::write(dataPath("b"), "second");
    EXPECT_TRUE(files::rename(dataPath("a"), dataPath("b")));
    EXPECT_EQ(files::read(dataPath("b")), "first");
    // The rename has already taken this file away, so removing it again counts as success.
    EXPECT_TRUE(files::remove(dataPath("a")));
    EXPECT_TRUE(files::remove(dataPath("b")));
    EXPECT_FALSE(files::exists(dataPath("b")));
}

}  // namespace
}  // namespace test
