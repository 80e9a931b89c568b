// Writing a pair of files as one: each way a destination can refuse, with
// its true reason, and in every case both earlier files as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/io_error.h"

namespace vellamor {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored, so comparisons are exact. A file that cannot be opened
// gives an empty string rather than an error, which then shows up as a mismatch.
std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PairSave, EachRefusalKeepsBothEarlierFiles) {
    struct Case {
        const char* what;
        // Runs once both old files exist, so it can spoil one of them in place while the other
        // stays an ordinary file.
        std::function<void(const TemporaryDirectory&)> prepare;
        int expected;
    };
    const std::vector<Case> cases{
        {"a read-only record",
         [](auto& d) { fs::permissions(d.file("HERO.DAT"), fs::perms::owner_read); },
         io_error::access_denied},
        {"a read-only sheet",
         [](auto& d) { fs::permissions(d.file("HERO.CHR"), fs::perms::owner_read); },
         io_error::access_denied},
        {"a folder named like the sheet",
         [](auto& d) {
             // The old file has to go first, since a directory cannot be created under a name that
             // a regular file holds.
             fs::remove(d.file("HERO.CHR"));
             fs::create_directory(d.file("HERO.CHR"));
         },
         io_error::folder_in_the_way},
        {"a folder named like the record",
         [](auto& d) {
             fs::remove(d.file("HERO.DAT"));
             fs::create_directory(d.file("HERO.DAT"));
         },
         io_error::folder_in_the_way},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory dir;
        DirectoryFiles files(dir.path());
        std::ofstream(dir.file("HERO.DAT")) << "old record";
        std::ofstream(dir.file("HERO.CHR")) << "old sheet";
        c.prepare(dir);
        const std::array<FileToWrite, 2> pair{
            {{"HERO.DAT", "new record"}, {"HERO.CHR", "new sheet"}}};
        EXPECT_EQ(files.write_files_together(pair), c.expected);
        // In the folder cases one name is now a directory with no bytes to compare, so just the
        // other file is checked. The record is first in the pair: when the sheet is refused, a
        // writer that replaced files one by one would already have put "new record" here.
        if (fs::is_regular_file(dir.file("HERO.DAT"))) {
            EXPECT_EQ(bytes_of(dir.file("HERO.DAT")), "old record");
        }
        if (fs::is_regular_file(dir.file("HERO.CHR"))) {
            EXPECT_EQ(bytes_of(dir.file("HERO.CHR")), "old sheet");
        }
        // No temporary or second name is left behind.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
}

TEST(PairSave, ANameTheFileSystemRefusesAndAFolderThatIsGone) {
    TemporaryDirectory dir;
    DirectoryFiles files(dir.path());
    // 300 letters plus the extension make 304 characters, above the 255 that common file systems
    // allow in a name. The acceptable name comes second and must not appear either.
    const std::array<FileToWrite, 2> long_pair{
        {{std::string(300, 'H') + ".DAT", "r"}, {"H.CHR", "s"}}};
    EXPECT_EQ(files.write_files_together(long_pair), io_error::name_refused);
    EXPECT_FALSE(fs::exists(dir.file("H.CHR")));

    // Nothing creates this subfolder, so the pair has no folder to go into.
    DirectoryFiles gone(dir.path() + "/removed");
    const std::array<FileToWrite, 2> pair{{{"HERO.DAT", "r"}, {"HERO.CHR", "s"}}};
    EXPECT_EQ(gone.write_files_together(pair), io_error::path_missing);
}

TEST(PairSave, KeepsPermissionBitsAndReplacesWhatAKilledSaveLeft) {
    TemporaryDirectory dir;
    DirectoryFiles files(dir.path());
    std::ofstream(dir.file("HERO.DAT")) << "old";
    // Owner-only 0600 differs from the 0644 a new file gets under the usual umask, so a
    // replacement with default bits would fail the mode check below.
    fs::permissions(dir.file("HERO.DAT"), fs::perms::owner_read | fs::perms::owner_write);
    std::ofstream(dir.file(".HERO.CHR.new")) << "left by a save that was killed";
    const std::array<FileToWrite, 2> pair{{{"HERO.DAT", "new record"}, {"HERO.CHR", "new sheet"}}};
    ASSERT_EQ(files.write_files_together(pair), 0);
    EXPECT_EQ(bytes_of(dir.file("HERO.DAT")), "new record");
    EXPECT_EQ(bytes_of(dir.file("HERO.CHR")), "new sheet");
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("HERO.DAT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(dir.file(".HERO.CHR.new")));
    EXPECT_FALSE(fs::exists(dir.file(".HERO.DAT.old")));
}

}  // namespace
}  // namespace vellamor
