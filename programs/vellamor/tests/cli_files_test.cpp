// The files the command line reads and writes: nothing but a plain file is
// read, and nothing waits for one; every failure gives its true reason;
// names in messages cannot reach the terminal as control codes.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/headless/headless_platform.h"
#include "platform/io_error.h"
#include "programs/vellamor/cli.h"
#include "programs/vellamor/tests/cli_run.h"
#include "rules/records.h"
#include "rules/saving.h"
#include "tests/support/record_fixture.h"

namespace vellamor {
namespace {

using cli_test::Outcome;
using cli_test::vellamor;

namespace fs = std::filesystem;

// Runs `body` as the user nobody when the tests run as root (root reads and
// writes everywhere), else as it is; false when the body failed.
bool as_unprivileged_user(const std::function<void()>& body) {
    // Without root there are no rights to give up, so the body runs in this process and its
    // failures count against the test directly. HasFailure looks at the whole current test, so a
    // failure recorded before the call also makes this return false.
    if (::geteuid() != 0) {
        body();
        return !::testing::Test::HasFailure();
    }
    // setuid from root cannot be undone, so the ids are dropped in a child. The parent stays root
    // and can still restore permissions and clean up.
    const pid_t child = ::fork();
    if (child == 0) {
        // The user id goes last: setgroups and setgid need the privilege that setuid gives away.
        // Emptying the supplementary groups matters too, or a root group could still open a path
        // meant to be refused.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            std::_Exit(2);
        body();
        // Expectations that fail in the child are recorded only in its copy of the test state, so
        // the exit status has to carry them to the parent. _Exit runs no destructors or exit
        // handlers, so the child tears down nothing that the parent still uses.
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit status to read, so a crash in the body counts as a
    // failure as well.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder that the user nobody may enter, as the unprivileged runs need.
struct OpenFolder {
    // The member is built before this body runs, so the folder exists by now. With full rights for
    // everyone on it, a refusal seen as nobody comes from the entry under test and not from the
    // folder around it.
    OpenFolder() { fs::permissions(dir.path(), fs::perms::all); }
    TemporaryDirectory dir;
};

TEST(VellamorCliFiles, OnlyPlainFilesAreReadAndNothingWaitsForOne) {
    OpenFolder folder;
    const TemporaryDirectory& dir = folder.dir;
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // here does. A command that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("PIPE.DAT").c_str(), 0644), 0);
    // Each link names the other, so following either one never ends and the system gives up with
    // ELOOP.
    fs::create_symlink("LOOP2.DAT", dir.file("LOOP1.DAT"));
    fs::create_symlink("LOOP1.DAT", dir.file("LOOP2.DAT"));
    fs::create_directory(dir.file("locked"));
    // The record is sound and is written before the folder is closed, which leaves the folder's
    // permissions as the only possible reason for the refusal.
    std::ofstream(dir.file("locked/HERO.DAT"))
        << format_character_record(testing::elf_fighter_mage());
    fs::permissions(dir.file("locked"), fs::perms::none);
    struct Case {
        std::string path;
        std::string message;
    };
    // /dev/zero has no end, so a command that read it to the finish would never return. The last
    // two messages end in the system's own text for ELOOP and EACCES.
    const std::vector<Case> cases{
        {dir.file("PIPE.DAT"), ": is a pipe (FIFO), not a character record"},
        {"/dev/zero", ": is a character device, not a character record"},
        {dir.file("LOOP1.DAT"), ": cannot be read: Too many levels of symbolic links"},
        {dir.file("locked/HERO.DAT"), ": cannot be read: Permission denied"},
    };
    EXPECT_TRUE(as_unprivileged_user([&] {
        for (const Case& c : cases) {
            for (const std::string command : {"show", "export", "print"}) {
                SCOPED_TRACE(command + " " + c.path);
                std::vector<std::string> args{command, c.path};
                // Without --format, export stops at a usage error with status 2 and never gets as
                // far as the file.
                if (command == "export") args.insert(args.end(), {"--format", "json"});
                const Outcome r = vellamor(args);
                EXPECT_EQ(r.status, 1);
                EXPECT_NE(r.err.find(c.path + c.message), std::string::npos) << r.err;
                EXPECT_EQ(r.out, "");
            }
        }
    }));
    // An owner without root could not list or empty the folder while it has no permissions, so
    // they are given back before the temporary folder goes.
    fs::permissions(dir.file("locked"), fs::perms::owner_all);
}

TEST(VellamorCliFiles, WriteFailuresGiveTheirTrueReason) {
    OpenFolder folder;
    const TemporaryDirectory& dir = folder.dir;
    const std::string record = dir.file("HERO.DAT");
    std::ofstream(record) << format_character_record(testing::elf_fighter_mage());
    fs::create_directory(dir.file("folder"));
    fs::create_directory(dir.file("read-only"));
    // Owner and others get the same rights because the body may run as either: as the owner when
    // the tests run without root, as nobody when they run as root. Neither may write.
    fs::permissions(dir.file("read-only"), fs::perms::owner_read | fs::perms::owner_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
    std::ofstream(dir.file("read-only.json")) << "{}";
    fs::permissions(dir.file("read-only.json"), fs::perms::owner_read | fs::perms::others_read);
    fs::create_symlink("HERO.DAT", dir.file("link.json"));
    const auto export_to = [&](const std::string& output) {
        return std::vector<std::string>{"export", record, "--format", "json", "-o", output};
    };
    // No --name is given, so the file that cannot be saved is NPC001.DAT, the default name of the
    // first character.
    const auto roll_into = [&](const std::string& out) {
        return std::vector<std::string>{"roll", "--seed", "1", "--format", "dat", "--out", out};
    };
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The same folder is tried with and without a trailing slash, since the slash alone already
    // says that the path names a folder. read-only.json lies in a folder open to everyone, so only
    // the file's own permissions can be the reason there.
    const std::vector<Case> cases{
        {export_to(dir.file("folder")), "folder: cannot be written: a folder is in the way"},
        {export_to(dir.file("folder/")), "folder/: cannot be written: it names a folder"},
        {export_to(dir.file("gone/out.json")), "out.json: cannot be written: the folder does not"},
        {export_to(dir.file("read-only/out.json")),
         "out.json: cannot be written: the folder is read-only (Permission denied)"},
        {export_to(dir.file("read-only.json")), "read-only.json: cannot be written: the file is"},
        {export_to(dir.file("link.json")), "link.json: cannot be written: it is a symbolic link"},
        {export_to("/dev/null"), "/dev/null: cannot be written: it is a character device"},
        {roll_into(dir.file("read-only")),
         "NPC001.DAT: cannot be saved: the folder is read-only (Permission denied)"},
    };
    EXPECT_TRUE(as_unprivileged_user([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c.args));
            const Outcome r = vellamor(c.args);
            EXPECT_EQ(r.status, 1);
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            // The bare text for EIO would hide the real cause, so it may not appear beside the
            // right message either.
            EXPECT_EQ(r.err.find("Input/output error"), std::string::npos) << r.err;
        }
    }));
    // read_symlink reads the link itself without following it, which shows that the refused export
    // did not put a file in its place.
    EXPECT_EQ(fs::read_symlink(dir.file("link.json")), "HERO.DAT");
}

// The reasons behind the codes the writers give: a disk that reports a fault
// is not a full one.
TEST(VellamorCliFiles, TheSystemsReasonsMapOntoTrueTexts) {
    struct Case {
        int system_error;
        int code;
        const char* save_text;
    };
    const Case cases[] = {
        {ENOSPC, io_error::disk_write_error, "Disk full: not saved"},
        {EDQUOT, io_error::disk_write_error, "Disk full: not saved"},
        {EIO, io_error::disk_fault, "Disk error: not saved"},
        {EROFS, io_error::write_protected, "Disk write-protected"},
    };
    // The text is looked up from the expected code and not from the result of from_errno, so a
    // failure shows which of the two steps is wrong.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system_error);
        EXPECT_EQ(io_error::from_errno(c.system_error), c.code);
        EXPECT_EQ(save_failure_text(c.code), c.save_text);
    }
}

TEST(VellamorCliFiles, ASmallFullDiskIsSaidToBeFull) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    TemporaryDirectory disk;
    // The tmpfs covers the temporary folder, so 64 KiB is all the room that anything written to
    // that path can get.
    ASSERT_EQ(::mount("tmpfs", disk.path().c_str(), "tmpfs", 0, "size=64k"), 0);
    {
        // The stream has its own block so that it is flushed and closed before the roll starts.
        std::ofstream filler(disk.file("FILLER"), std::ios::binary);
        const std::string block(4096, 'f');
        // A write that finds no room puts the stream in a failed state and ends the loop. 64 KiB
        // holds at most sixteen blocks of 4096 bytes, so that comes soon.
        while (filler.write(block.data(), block.size())) {
        }
    }
    // The outcome is kept and checked only after the unmount, so the mount is gone whatever the
    // checks find. MNT_DETACH lets it go even if something still has it in use.
    const Outcome r =
        vellamor({"roll", "--seed", "1", "--format", "dat,pdf", "--out", disk.path()});
    ::umount2(disk.path().c_str(), MNT_DETACH);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot be saved: No space left on device"), std::string::npos) << r.err;
}

TEST(VellamorCliFiles, NamesInMessagesShowControlBytesEscaped) {
    // The name holds an escape sequence ended by BEL, the UTF-8 form of the control character
    // U+009B, and a byte that is not valid UTF-8. The literal is split before the 2 because a hex
    // escape takes every hex digit that follows, and \x9b2 would be read as one.
    const Outcome r = vellamor({"show",
                                "\x1b]0;owned\x07\xc2\x9b"
                                "2J\xff.DAT"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("\\x1b]0;owned\\x07\\xc2\\x9b2J\\xff.DAT: cannot be read"),
              std::string::npos)
        << r.err;
    // The cast is needed where char is signed: bytes from 0x80 up would be negative there and fail
    // the comparison. Only the newline is let through from below 0x20.
    for (const char ch : r.err) EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20);
    // A usage error must escape what it quotes just as a file error does: the carriage return, 13,
    // is shown as \x0d.
    EXPECT_NE(vellamor({"dance\r"}).err.find("'dance\\x0d'"), std::string::npos);
    // Letters beyond ASCII are shown as they are.
    EXPECT_NE(vellamor({"show", "Ælfric.DAT"}).err.find("Ælfric.DAT"), std::string::npos);
}

TEST(VellamorCliFiles, AnArgumentAfterVersionOrHelpIsAUsageError) {
    for (const std::string first : {"--version", "-V", "--help", "-h"}) {
        SCOPED_TRACE(first);
        const Outcome r = vellamor({first, "extra"});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("unexpected argument 'extra'"), std::string::npos) << r.err;
        // The option alone succeeds, so the status 2 above comes from the extra argument.
        EXPECT_EQ(vellamor({first}).status, 0);
    }
}

}  // namespace
}  // namespace vellamor
