// Both editions' creation chains meet a disk, a folder or a neighbour that
// fails them once the character menu is reached. Each run must end with the
// character printed, the true reason in the command box where the user's own
// action failed, the character still in memory (a second try at the save,
// once the fault is lifted, writes it whole), and nothing hung.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fault_support.h"
#include "platform/io_error.h"
#include "rules/records.h"
#include "rules/saving.h"
#include "tests/support/text_create_support.h"

namespace vellamor {
namespace {

namespace fs = std::filesystem;
using testing::KeysWithAPause;
using testing::MeddledFiles;

struct Fault {
    const char* what;
    // Done to the folder right after the first "QELTEMP.DAT" is written.
    std::function<void(const std::string& folder)> meddle;
    int refuse_with;   // later writes refused with this code (0: none)
    const char* note;  // the save's reason, or nullptr when the save succeeds
    // Undone before the second try at the save.
    std::function<void(const std::string& folder)> lift = [](const std::string&) {};
};

void replace_with_pipe(const std::string& path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

const std::vector<Fault>& faults() {
    static const std::vector<Fault> table{
        {"disk full", [](const std::string&) {}, io_error::disk_write_error,
         "Disk full: not saved"},
        {"disk write-protected", [](const std::string&) {}, io_error::write_protected,
         "Disk write-protected"},
        {"folder read-only", [](const std::string&) {}, io_error::folder_read_only,
         "Folder is read-only"},
        {"folder removed", [](const std::string& d) { fs::remove_all(d); }, 0, "Folder is gone",
         [](const std::string& d) { fs::create_directory(d); }},
        {"a pipe planted as QELTEMP.DAT",
         [](const std::string& d) { replace_with_pipe(d + "/QELTEMP.DAT"); }, 0, nullptr},
        {"a folder planted as QELTEMP.DAT",
         [](const std::string& d) {
             fs::remove(d + "/QELTEMP.DAT");
             fs::create_directory(d + "/QELTEMP.DAT");
         },
         0, nullptr},
        {"a 3 GB sparse QELTEMP.DAT",
         [](const std::string& d) {
             ASSERT_EQ(::truncate((d + "/QELTEMP.DAT").c_str(), 3LL << 30), 0);
         },
         0, nullptr},
        {"a garbled QELTEMP.DAT",
         [](const std::string& d) { std::ofstream(d + "/QELTEMP.DAT") << "tall\r\n\x1a"; }, 0,
         nullptr},
        {"a folder named HERO.DAT",
         [](const std::string& d) { fs::create_directory(d + "/HERO.DAT"); }, 0,
         "Folder in the way", [](const std::string& d) { fs::remove(d + "/HERO.DAT"); }},
        {"a read-only HERO.CHR",
         [](const std::string& d) {
             std::ofstream(d + "/HERO.CHR") << "old sheet";
             fs::permissions(d + "/HERO.CHR", fs::perms::owner_read);
         },
         0, "File is read-only", [](const std::string& d) { fs::remove(d + "/HERO.CHR"); }},
        // The PDF is part of the set: its failure saves nothing at all.
        {"a read-only HERO.PDF",
         [](const std::string& d) {
             std::ofstream(d + "/HERO.PDF") << "old sheet";
             fs::permissions(d + "/HERO.PDF", fs::perms::owner_read);
         },
         0, "PDF is read-only",
         [](const std::string& d) {
             EXPECT_FALSE(fs::exists(d + "/HERO.DAT"));
             fs::remove(d + "/HERO.PDF");
         }},
        {"a folder named HERO.PDF",
         [](const std::string& d) { fs::create_directory(d + "/HERO.PDF"); }, 0,
         "PDF name is a folder",
         [](const std::string& d) {
             EXPECT_FALSE(fs::exists(d + "/HERO.DAT"));
             fs::remove(d + "/HERO.PDF");
         }},
    };
    return table;
}

// The saved record ends with the character's name.
void expect_saved(HeadlessPlatform& h, const std::string& name) {
    const std::string dat = h.file_bytes("HERO.DAT");
    ASSERT_GT(dat.size(), name.size() + 2);
    EXPECT_EQ(dat.substr(dat.size() - name.size() - 2), name + "\r\n");
    EXPECT_NE(h.file_bytes("HERO.CHR").find("Name: " + name + "\r\n"), std::string::npos);
}

TEST(FaultTable, TheGraphicsEditionKeepsItsCharacter) {
    for (const Fault& f : faults()) {
        SCOPED_TRACE(f.what);
        HeadlessPlatform h;
        const std::string folder = h.directory.path();
        MeddledFiles files(
            h.files, [&] { f.meddle(folder); }, f.refuse_with);
        int note_pixels = -1;
        KeysWithAPause keys(h.input, testing::second_save_keys, [&] {
            note_pixels = f.note ? testing::note_differences(h, f.note) : 0;
            files.refusing = false;
            f.lift(folder);
        });
        GraphicsPlatform p{{h.console, keys, h.input, h.random, h.flashing, h.printer, files},
                           h.graphics};
        testing::script_graphics_chain(h.input);
        EXPECT_TRUE(testing::run_graphics_chain(h, p));
        EXPECT_EQ(h.printer.bytes.substr(0, 9), "Name: x\r\n");
        EXPECT_EQ(keys.paused(), f.note != nullptr);
        EXPECT_EQ(note_pixels, f.note ? 0 : -1);
        expect_saved(h, "x");
    }
}

TEST(FaultTable, TheTextEditionKeepsItsCharacter) {
    for (const Fault& f : faults()) {
        SCOPED_TRACE(f.what);
        HeadlessPlatform h(false);
        const std::string folder = h.directory.path();
        MeddledFiles files(
            h.files, [&] { f.meddle(folder); }, f.refuse_with);
        std::string note_shown, screen;
        KeysWithAPause keys(h.input, testing::second_save_keys, [&] {
            note_shown = testing::row_text(h.console, 23, 58, 78);
            screen = testing::screen_dump(h.console);
            files.refusing = false;
            f.lift(folder);
        });
        Platform p{h.console, keys, h.input, h.random, h.flashing, h.printer, files};
        testing::script_text_chain(h.input);
        EXPECT_TRUE(testing::run_text_chain(h, p));
        EXPECT_EQ(h.printer.bytes.substr(0, 14), "Name: Thorin\r\n");
        if (f.note) {
            EXPECT_EQ(note_shown, f.note);
            // The sheet is still up behind the reason.
            EXPECT_NE(screen.find("Thorin"), std::string::npos) << screen;
        }
        expect_saved(h, "Thorin");
    }
}

}  // namespace
}  // namespace vellamor
