// The same faults for real: a small tmpfs filled up or mounted read-only (as
// root), a folder that cannot be written (as an unprivileged user), and a
// printer that is a pipe without a reader or whose reader goes away.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "fault_support.h"
#include "platform/io_error.h"
#include "platform/printer.h"
#include "platform/stop_request.h"
#include "rules/saving.h"
#include "tests/support/text_create_support.h"

namespace vellamor {
namespace {

namespace fs = std::filesystem;
using testing::KeysWithAPause;
using testing::MeddledFiles;

// A tmpfs of 256 KiB mounted on a fresh folder, unmounted at the end.
class SmallDisk {
  public:
    SmallDisk() {
        if (::geteuid() != 0) return;
        mounted_ = ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=256k,mode=0777") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder.path().c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    // Writes a filler file until the disk is full.
    void fill() {
        std::ofstream filler(folder.file("FILLER"), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) {
        }
    }
    void empty() { fs::remove(folder.file("FILLER")); }
    void remount(bool read_only) {
        ASSERT_EQ(::mount("tmpfs", folder.path().c_str(), "tmpfs",
                          MS_REMOUNT | (read_only ? MS_RDONLY : 0), "size=256k"),
                  0);
    }
    TemporaryDirectory folder;

  private:
    bool mounted_ = false;
};

struct DiskFault {
    const char* what;
    std::function<void(SmallDisk&)> meddle;
    std::function<void(SmallDisk&)> lift;
    const char* note;
};

TEST(RealFaults, ASmallDiskFullOrReadOnlyCostsNoCharacter) {
    const std::vector<DiskFault> faults{
        {"full", [](SmallDisk& d) { d.fill(); }, [](SmallDisk& d) { d.empty(); },
         "Disk full: not saved"},
        {"mounted read-only", [](SmallDisk& d) { d.remount(true); },
         [](SmallDisk& d) { d.remount(false); }, "Disk write-protected"},
    };
    for (const DiskFault& f : faults) {
        SCOPED_TRACE(f.what);
        SmallDisk disk;
        if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
        HeadlessPlatform h(false);
        DirectoryFiles on_disk(disk.folder.path());
        MeddledFiles files(
            on_disk, [&] { f.meddle(disk); }, 0);
        std::string note_shown;
        KeysWithAPause keys(h.input, testing::second_save_keys, [&] {
            note_shown = testing::row_text(h.console, 23, 58, 78);
            f.lift(disk);
        });
        Platform p{h.console, keys, h.input, h.random, h.flashing, h.printer, files};
        testing::script_text_chain(h.input);
        EXPECT_TRUE(testing::run_text_chain(h, p));
        EXPECT_EQ(h.printer.bytes.substr(0, 14), "Name: Thorin\r\n");
        EXPECT_EQ(note_shown, f.note);
        std::string dat;
        EXPECT_EQ(on_disk.read_file("HERO.DAT", dat), 0);
        EXPECT_EQ(dat.substr(dat.size() - 8), "Thorin\r\n");
        // Nothing half-written is left: no temporary files, no working files.
        for (const auto& entry : fs::directory_iterator(disk.folder.path()))
            EXPECT_TRUE(entry.path().filename() == "HERO.DAT" ||
                        entry.path().filename() == "HERO.PDF" ||
                        entry.path().filename() == "HERO.CHR")
                << entry.path();
    }
}

// A disk with room for a new record and sheet but not for the PDF: the save
// fails whole, with its true reason, and the earlier set stays.
TEST(RealFaults, ADiskFullAtThePdfKeepsTheEarlierSet) {
    SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    DirectoryFiles files(disk.folder.path());
    const CharacterRecord record = testing::dwarf_fighter_record();
    ASSERT_EQ(save_character_files(files, "HERO", record, nullptr, "old pdf"), 0);
    std::string before;
    ASSERT_EQ(files.read_file("HERO.DAT", before), 0);
    disk.fill();
    // Room for a few small files again, not for a PDF of 64 KiB.
    ASSERT_EQ(::truncate(disk.folder.file("FILLER").c_str(),
                         static_cast<off_t>(fs::file_size(disk.folder.file("FILLER"))) - 16384),
              0);
    CharacterRecord renamed = record;
    renamed.CharacterName = "Other";
    SavedFile failed_at = SavedFile::record;
    const int error =
        save_character_files(files, "HERO", renamed, &failed_at, std::string(65536, 'p'));
    EXPECT_EQ(error, io_error::disk_write_error);
    EXPECT_EQ(failed_at, SavedFile::pdf);
    EXPECT_EQ(save_failure_text(error, failed_at), "Disk full: not saved");
    std::string after, pdf;
    EXPECT_EQ(files.read_file("HERO.DAT", after), 0);
    EXPECT_EQ(after, before);
    EXPECT_EQ(files.read_file("HERO.PDF", pdf), 0);
    EXPECT_EQ(pdf, "old pdf");
    for (const auto& entry : fs::directory_iterator(disk.folder.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

// Runs `body` as the user nobody when the tests run as root (root writes
// everywhere), else as it is; false when the body failed or could not run.
bool as_unprivileged_user(const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return !::testing::Test::HasFailure();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            std::_Exit(2);
        body();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(RealFaults, StartedInAFolderThatCannotBeWritten) {
    EXPECT_TRUE(as_unprivileged_user([] {
        HeadlessPlatform h(false);
        const std::string folder = h.directory.path();
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        std::string note_shown;
        KeysWithAPause keys(h.input, testing::second_save_keys, [&] {
            note_shown = testing::row_text(h.console, 23, 58, 78);
            fs::permissions(folder, fs::perms::owner_all);
        });
        Platform p{h.console, keys, h.input, h.random, h.flashing, h.printer, h.files};
        testing::script_text_chain(h.input);
        EXPECT_TRUE(testing::run_text_chain(h, p));
        EXPECT_EQ(h.printer.bytes.substr(0, 14), "Name: Thorin\r\n");
        EXPECT_EQ(note_shown, "Folder is read-only");
        EXPECT_TRUE(h.file_exists("HERO.DAT"));
        EXPECT_FALSE(h.file_exists("QELTEMP.DAT"));
    })) << "the unprivileged run failed (see above)";
}

TEST(RealFaults, APrinterPipeWithoutReaderOrWhoseReaderLeaves) {
    // The programs ignore SIGPIPE; so does this test, to see the write fail.
    const auto old = std::signal(SIGPIPE, SIG_IGN);
    TemporaryDirectory dir;
    const std::string pipe = dir.file("spooler");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    DevicePrinter printer(pipe);  // no reader: opening must not wait
    EXPECT_EQ(printer.write_line("one"), io_error::not_ready);

    // The spooler starts: the next print finds it.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(printer.write_line("two"), 0);
    char got[16] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 5);
    EXPECT_EQ(std::string(got, 5), "two\r\n");

    // The spooler goes away in the middle.
    ::close(reader);
    EXPECT_EQ(printer.write_line("three"), io_error::printer_gone);
    EXPECT_EQ(print_failure_text(io_error::printer_gone), "Printer went away");
    EXPECT_EQ(printer.write_line("four"), io_error::not_ready);
    std::signal(SIGPIPE, old);
}

// A printer pipe whose reader stopped reading: the print waits, and a stop
// signal or the window's close ends it as interrupted (not, ten seconds
// later, as a printer not ready).
TEST(RealFaults, AStalledPrinterPipeEndsTheWriteOnAStopOrAWindowClose) {
    const auto old = std::signal(SIGPIPE, SIG_IGN);
    std::atomic<bool> closed{false};
    static std::atomic<bool>* window_closed = nullptr;
    window_closed = &closed;
    const std::vector<std::pair<const char*, std::function<void()>>> stops{
        {"a signal", [] { stop_request::note(SIGTERM); }},
        {"the window's close", [&] { closed = true; }},
    };
    for (const auto& [what, stop] : stops) {
        SCOPED_TRACE(what);
        TemporaryDirectory dir;
        const std::string pipe = dir.file("spooler");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        DevicePrinter printer(pipe);
        // The spooler has stopped reading: its pipe is full.
        const int filler = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(filler, 0);
        const std::string line(4000, 'x');
        while (::write(filler, line.data(), line.size()) > 0) {
        }
        closed = false;
        stop_request::set_event_check([] { return window_closed->load(); });
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            stop();
        });
        const int result = printer.write_line(line);
        stopper.join();
        EXPECT_EQ(result, io_error::interrupted);
        EXPECT_EQ(print_failure_text(printer, result), "Print interrupted");
        // Once stopped, no print starts.
        EXPECT_EQ(printer.write_line("more"), io_error::interrupted);
        stop_request::set_event_check(nullptr);
        stop_request::clear();
        ::close(filler);
        ::close(reader);
    }
    std::signal(SIGPIPE, old);
}

// A printer that is a plain file on a full disk is a full disk, not a
// printer out of paper.
TEST(RealFaults, AFilePrinterOnAFullDiskSaysTheDiskIsFull) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    DevicePrinter device("/dev/full");  // a device: its ENOSPC is the printer's
    EXPECT_EQ(device.write_line("x"), io_error::out_of_paper);
    SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    DevicePrinter printer(disk.folder.file("printout.txt"));
    disk.fill();
    int result = 0;
    const std::string line(4096, 'x');
    for (int i = 0; i < 100 && result == 0; ++i) result = printer.write_line(line);
    EXPECT_EQ(result, io_error::disk_write_error);
    EXPECT_EQ(print_failure_text(printer, result), "Disk full: no print");
}

TEST(RealFaults, TheTextChainWithAPrinterPipeWithoutReader) {
    TemporaryDirectory dir;
    const std::string pipe = dir.file("spooler");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    DevicePrinter printer(pipe);
    HeadlessPlatform h(false);
    std::string note_shown;
    KeysWithAPause keys(h.input, testing::second_save_keys + 6,
                        [&] { note_shown = testing::row_text(h.console, 23, 58, 78); });
    Platform p{h.console, keys, h.input, h.random, h.flashing, printer, h.files};
    testing::script_text_chain(h.input);
    EXPECT_TRUE(testing::run_text_chain(h, p));
    EXPECT_EQ(note_shown, "Printer not ready");
    EXPECT_TRUE(h.file_exists("HERO.DAT"));
}

}  // namespace
}  // namespace vellamor
