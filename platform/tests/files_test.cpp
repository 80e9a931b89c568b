/*
 * Runs DirectoryFiles against the real file system and checks both the returned codes, where 0 is
 * success, and what is left on disk afterwards.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/headless_platform.h"
#include "platform/io_error.h"

namespace vellamor {
namespace {

TEST(DirectoryFiles, WritesReadsAndRemoves) {
    TemporaryDirectory dir;
    DirectoryFiles files(dir.path());
    // The line ends are given as CR LF and must come back byte for byte, without translation.
    ASSERT_EQ(files.write_file("A.DAT", std::string("x\r\ny\r\n")), 0);
    std::string bytes;
    ASSERT_EQ(files.read_file("A.DAT", bytes), 0);
    EXPECT_EQ(bytes, "x\r\ny\r\n");
    EXPECT_TRUE(files.exists("A.DAT"));
    EXPECT_EQ(files.remove_file("A.DAT"), 0);
    EXPECT_FALSE(files.exists("A.DAT"));
    EXPECT_EQ(files.read_file("A.DAT", bytes), io_error::file_missing);
    EXPECT_EQ(files.remove_file("A.DAT"), io_error::file_missing);
    // Nothing but the file itself is left behind: no temporary files.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(DirectoryFiles, ReplacesAPlantedSymbolicLinkWithoutFollowingIt) {
    TemporaryDirectory dir;
    const std::string victim = dir.file("victim.txt");
    { std::ofstream(victim) << "keep"; }
    // A write that opened the link would put "new" into victim.txt. Finding "keep" there and a
    // plain file under the link's name shows that the name itself was replaced.
    ASSERT_EQ(::symlink(victim.c_str(), dir.file("QELTEMP.DAT").c_str()), 0);
    DirectoryFiles files(dir.path());
    ASSERT_EQ(files.write_file("QELTEMP.DAT", "new"), 0);
    std::string bytes;
    ASSERT_EQ(files.read_file("victim.txt", bytes), 0);
    EXPECT_EQ(bytes, "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("QELTEMP.DAT")));
}

TEST(DirectoryFiles, AReadOnlyFileIsKeptEvenForRoot) {
    // The check looks at the file's own mode bits, so it holds for root too.
    TemporaryDirectory dir;
    DirectoryFiles files(dir.path());
    ASSERT_EQ(files.write_file("HERO.DAT", "old"), 0);
    // The directory stays writable, so a new file could still be renamed over this one; the
    // refusal has to come from the file's own mode.
    ASSERT_EQ(::chmod(dir.file("HERO.DAT").c_str(), 0444), 0);
    EXPECT_EQ(files.write_file("HERO.DAT", "new"), io_error::access_denied);
    std::string bytes;
    files.read_file("HERO.DAT", bytes);
    EXPECT_EQ(bytes, "old");
}

TEST(DirectoryFiles, AMissingDirectoryIsReported) {
    DirectoryFiles files("/nonexistent-vellamor-dir");
    // The exact code is left open here; any value but 0 passes.
    EXPECT_NE(files.write_file("A", "x"), 0);
}

}  // namespace
}  // namespace vellamor
