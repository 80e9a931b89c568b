// A save of the set NAME.DAT, NAME.CHR and NAME.PDF stopped at each of its
// steps: killed there in a child process, then each of the three programs
// started in the folder. The folder must then hold the whole earlier set or
// the whole new one, and nothing of the save besides.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/io_error.h"

namespace vellamor {
namespace {

namespace fs = std::filesystem;

const std::array<std::string, 3> names{"HERO.DAT", "HERO.CHR", "HERO.PDF"};
const std::array<std::string, 3> old_set{"old record", "old sheet", "old pdf"};
// Large enough that each file is written in more than one piece.
const std::array<std::string, 3> new_set{std::string(5000, 'r'), std::string(3000, 's'),
                                         std::string(90000, 'p')};

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void lay_old_set(const TemporaryDirectory& dir) {
    for (std::size_t i = 0; i < names.size(); ++i)
        std::ofstream(dir.file(names[i]), std::ios::binary) << old_set[i];
}

int save_new_set(DirectoryFiles& files) {
    std::array<FileToWrite, 3> set;
    for (std::size_t i = 0; i < names.size(); ++i) set[i] = {names[i], new_set[i]};
    return files.write_files_together(set);
}

// "old", "new", or what is wrong with the folder.
std::string folder_state(const TemporaryDirectory& dir) {
    int old_files = 0, new_files = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string bytes = bytes_of(dir.file(names[i]));
        old_files += bytes == old_set[i];
        new_files += bytes == new_set[i];
    }
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "HERO.DAT" && name != "HERO.CHR" && name != "HERO.PDF") return "left " + name;
    }
    if (old_files == 3) return "old";
    if (new_files == 3) return "new";
    if (!fs::exists(dir.file(names[0])) && !fs::exists(dir.file(names[1])) &&
        !fs::exists(dir.file(names[2])))
        return "none";
    return std::to_string(old_files) + " old and " + std::to_string(new_files) + " new files";
}

// Runs a program in `folder` with a bare environment and no terminal, and
// waits at most ten seconds for it.
void start_program(const std::vector<std::string>& command, const std::string& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) std::_Exit(126);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        std::vector<std::string> words = command;
        // FOLDER/NAME is read from elsewhere (the run's folder is then "/").
        for (std::string& w : words) {
            if (w.starts_with("FOLDER/")) {
                w = folder + w.substr(6);
                if (::chdir("/") != 0) std::_Exit(126);
            }
        }
        std::vector<char*> argv;
        for (const std::string& a : words) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // No display and no terminal: each program starts, and ends for want of them.
        char path_variable[] = "PATH=/usr/bin:/bin";
        char video[] = "SDL_VIDEODRIVER=x11";
        char* environment[] = {path_variable, video, nullptr};
        ::execve(argv[0], argv.data(), environment);
        std::_Exit(127);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > give_up) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << command[0] << " did not end";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(WIFEXITED(status)) << command[0];
}

// The steps a save of the set takes, as its hook names them, over an
// earlier set or into a folder without one.
std::vector<std::string> save_steps(bool over_old_set) {
    TemporaryDirectory dir;
    if (over_old_set) lay_old_set(dir);
    DirectoryFiles files(dir.path());
    std::vector<std::string> steps;
    files.save_step = [&](const std::string& step) { steps.push_back(step); };
    EXPECT_EQ(save_new_set(files), io_error::ok);
    return steps;
}

TEST(InterruptedSave, AKillAtEachStepLeavesTheOldSetOrTheNewOnceAProgramStarts) {
    const std::vector<std::string> steps = save_steps(true);
    ASSERT_GE(steps.size(), 15u);
    struct Run {
        std::vector<std::string> program;
        bool hard_links;
    };
    const std::vector<Run> runs{{{HEROGEN}, true},
                                {{HEROGEN_TEXT}, true},
                                {{VELLAMOR, "show", "HERO.DAT"}, true},
                                // Reading a record elsewhere makes its folder whole first.
                                {{VELLAMOR, "show", "FOLDER/HERO.DAT"}, true},
                                // A file system without hard links: the earlier files are copied.
                                {{VELLAMOR, "show", "HERO.DAT"}, false}};
    for (const std::string& stop_at : steps) {
        for (const auto& [program, hard_links] : runs) {
            SCOPED_TRACE("killed before " + stop_at + ", then " + program[0] +
                         (hard_links ? "" : ", without hard links"));
            TemporaryDirectory dir;
            lay_old_set(dir);
            const pid_t child = ::fork();
            if (child == 0) {
                DirectoryFiles files(dir.path());
                files.hard_links = hard_links;
                files.save_step = [&](const std::string& step) {
                    if (step == stop_at) ::kill(::getpid(), SIGKILL);
                };
                save_new_set(files);
                std::_Exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            start_program(program, dir.path());
            const std::string state = folder_state(dir);
            EXPECT_TRUE(state == "old" || state == "new") << state;
            // Once the renames have begun the set stands only if all were made.
            if (stop_at.starts_with("temporary") || stop_at.starts_with("backup")) {
                EXPECT_EQ(state, "old");
            }
            if (stop_at == "clear" || stop_at == "intent removed") {
                EXPECT_EQ(state, "new");
            }
        }
    }
}

TEST(InterruptedSave, AKillAtEachStepOfAFirstSaveLeavesNothingOrTheWholeSet) {
    for (const std::string& stop_at : save_steps(false)) {
        SCOPED_TRACE("killed before " + stop_at);
        TemporaryDirectory dir;
        const pid_t child = ::fork();
        if (child == 0) {
            DirectoryFiles files(dir.path());
            files.save_step = [&](const std::string& step) {
                if (step == stop_at) ::kill(::getpid(), SIGKILL);
            };
            save_new_set(files);
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        start_program({VELLAMOR, "show", "HERO.DAT"}, dir.path());
        const std::string state = folder_state(dir);
        // Until its record goes, a first save is undone whole.
        EXPECT_EQ(state, "none");
    }
}

// A record planted by someone else in a shared folder undoes nothing of the
// user's; a folder that another holds locked fails the save, not hangs it.
TEST(InterruptedSave, APlantedRecordAndALockedFolder) {
    TemporaryDirectory dir;
    lay_old_set(dir);
    std::ofstream(dir.file(".vellamor-save"), std::ios::binary)
        << std::string("vellamor save\nR\n0HERO.DAT\0\n", 27);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.file(".vellamor-save").c_str(), 65534, 65534), 0);
        DirectoryFiles files(dir.path());
        EXPECT_EQ(files.recover_interrupted_save(), io_error::ok);
        EXPECT_EQ(bytes_of(dir.file("HERO.DAT")), old_set[0]) << "a planted record undid a file";
        fs::remove(dir.file(".vellamor-save"));
    }

    const int holder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    DirectoryFiles files(dir.path());
    EXPECT_EQ(save_new_set(files), io_error::folder_busy);
    EXPECT_EQ(files.recover_interrupted_save(), io_error::folder_busy);
    ::close(holder);
    EXPECT_EQ(folder_state(dir), "old");
    EXPECT_EQ(save_new_set(files), io_error::ok);
    EXPECT_EQ(folder_state(dir), "new");
}

TEST(InterruptedSave, TheNextSaveRecoversFirstAndASecondFailedRenamePutsTheFirstBack) {
    for (const bool hard_links : {true, false}) {
        SCOPED_TRACE(hard_links ? "with hard links" : "without hard links");
        TemporaryDirectory dir;
        lay_old_set(dir);
        {
            const pid_t child = ::fork();
            if (child == 0) {
                DirectoryFiles files(dir.path());
                files.save_step = [](const std::string& step) {
                    if (step == "rename HERO.PDF") ::kill(::getpid(), SIGKILL);
                };
                save_new_set(files);
                std::_Exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
        }
        // Before any program starts the folder is half new; a save into it
        // first puts the earlier set back, then fails as it must, on a folder
        // that appears under the sheet's name just before its rename.
        DirectoryFiles files(dir.path());
        files.hard_links = hard_links;
        files.save_step = [&](const std::string& step) {
            if (step == "rename HERO.CHR") {
                fs::remove(dir.file("HERO.CHR"));
                fs::create_directory(dir.file("HERO.CHR"));
                std::ofstream(dir.file("HERO.CHR/inside")) << "x";
            }
        };
        EXPECT_EQ(save_new_set(files), io_error::folder_in_the_way);
        EXPECT_EQ(files.failed_name(), "HERO.CHR");
        EXPECT_EQ(bytes_of(dir.file("HERO.DAT")), old_set[0]);
        EXPECT_EQ(bytes_of(dir.file("HERO.PDF")), old_set[2]);
        fs::remove_all(dir.file("HERO.CHR"));
        std::ofstream(dir.file("HERO.CHR"), std::ios::binary) << old_set[1];
        EXPECT_EQ(folder_state(dir), "old");
    }
}

// Whether `bytes` is a whole record (52 lines), a whole sheet (20 lines) or
// a whole PDF.
bool whole(const std::string& name, const std::string& bytes) {
    std::size_t lines = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
         at = bytes.find("\r\n", at + 2))
        ++lines;
    if (name.ends_with(".DAT")) return lines == 52 && bytes.ends_with("\r\n");
    if (name.ends_with(".CHR")) return lines == 20 && bytes.ends_with("\r\n");
    return bytes.starts_with("%PDF-") &&
           bytes.find("%%EOF", bytes.size() - 16) != std::string::npos;
}

TEST(InterruptedSave, AStoppedBatchLeavesWholeCharactersOnly) {
    struct Stop {
        int signal_number;
        int delay_ms;
    };
    const Stop stops[] = {{SIGINT, 30},  {SIGTERM, 60}, {SIGHUP, 90},   {SIGQUIT, 120},
                          {SIGINT, 150}, {SIGKILL, 40}, {SIGKILL, 110}, {SIGTERM, 200}};
    for (const Stop& stop : stops) {
        SCOPED_TRACE("signal " + std::to_string(stop.signal_number) + " after " +
                     std::to_string(stop.delay_ms) + " ms");
        TemporaryDirectory dir;
        const pid_t child = ::fork();
        if (child == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::execl(VELLAMOR, VELLAMOR, "roll", "--seed", "7", "--count", "100000", "--format",
                    "dat,pdf", "--out", dir.path().c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        // Stopped some way into the batch, once its first character is there.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(dir.file("NPC001.PDF")) && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(stop.delay_ms));
        ::kill(child, stop.signal_number);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (stop.signal_number == SIGQUIT) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGQUIT);
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == stop.signal_number);
        }
        // A kill leaves the set to the next start, which makes it whole.
        if (stop.signal_number == SIGKILL)
            start_program({VELLAMOR, "show", "NPC001.DAT"}, dir.path());
        std::size_t characters = 0;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            ASSERT_NE(name.front(), '.') << name << " left behind";
            EXPECT_TRUE(whole(name, bytes_of(entry.path()))) << name;
            const std::string stem = entry.path().stem().string();
            for (const char* extension : {".DAT", ".CHR", ".PDF"})
                EXPECT_TRUE(fs::exists(dir.file(stem + extension))) << stem << extension;
            characters += name.ends_with(".DAT");
        }
        EXPECT_GT(characters, 0u) << "stopped before the first character";
    }
}

}  // namespace
}  // namespace vellamor
