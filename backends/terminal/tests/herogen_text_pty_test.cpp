// herogen-text itself on a fresh pseudo-terminal: how it refuses terminals
// it cannot draw on, what it sends without colours, and how every signal
// that ends it leaves the terminal and the exit status, at each stage.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vellamor {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A run of the program in a temporary folder, its printer a file there
// unless the environment names another.
class ProgramRun {
  public:
    using Environment = std::vector<std::pair<std::string, std::string>>;
    explicit ProgramRun(const Environment& environment, unsigned short rows = 25) {
        char pattern[] = "/tmp/herogen-text-pty-XXXXXX";
        folder_ = mkdtemp(pattern);
        winsize size{rows, 80, 0, 0};
        child_ = forkpty(&master_, nullptr, nullptr, &size);
        if (child_ == 0) {
            if (chdir(folder_.c_str()) != 0) _exit(126);
            setenv("TERM", "xterm-256color", 1);
            setenv("LANG", "C.UTF-8", 1);
            unsetenv("NO_COLOR");
            setenv("HEROGEN_PRINTER", (folder_ / "printer.txt").c_str(), 1);
            for (const auto& [name, value] : environment) {
                if (value.empty())
                    unsetenv(name.c_str());
                else
                    setenv(name.c_str(), value.c_str(), 1);
            }
            execl(HEROGEN_TEXT, HEROGEN_TEXT, static_cast<char*>(nullptr));
            _exit(127);
        }
        termios modes{};
        if (tcgetattr(master_, &modes) == 0) modes_before_ = modes.c_lflag;
    }
    ~ProgramRun() {
        if (child_ > 0 && !ended_) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    const fs::path& folder() const { return folder_; }
    pid_t pid() const { return child_; }
    const std::string& output() const { return output_; }

    // Waits (10 s at most) until the output since the last mark holds `text`.
    bool wait_for(const std::string& text) {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (output_.find(text, mark_) == std::string::npos) {
            if (Clock::now() > deadline) return false;
            pump(50);
        }
        mark_ = output_.find(text, mark_) + text.size();
        return true;
    }
    void settle(int ms) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < deadline) pump(20);
    }
    void send(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    struct End {
        bool ended = false;
        bool killed = false;  // by a signal it did not catch
        int status = -1;      // exit status, or the signal that killed it
        tcflag_t modes = 0;   // the terminal's local modes afterwards
    };
    End finish(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        End end;
        const auto deadline = Clock::now() + limit;
        int wait_status = 0;
        while (Clock::now() < deadline) {
            pump(20);
            if (waitpid(child_, &wait_status, WNOHANG) == child_) {
                ended_ = end.ended = true;
                break;
            }
        }
        while (pump(20)) {
        }
        if (!end.ended) return end;
        end.killed = WIFSIGNALED(wait_status);
        end.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : WTERMSIG(wait_status);
        termios modes{};
        if (tcgetattr(master_, &modes) == 0) end.modes = modes.c_lflag;
        return end;
    }
    tcflag_t modes_before() const { return modes_before_; }

  private:
    bool pump(int timeout_ms) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, timeout_ms) <= 0 || (p.revents & POLLIN) == 0) return false;
        char buffer[8192];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    fs::path folder_;
    int master_ = -1;
    pid_t child_ = -1;
    bool ended_ = false;
    std::string output_;
    std::size_t mark_ = 0;
    tcflag_t modes_before_ = 0;
};

// The bytes of colour changes: SGR parameters 30-49 and 90-107, and the
// palette forms 38;5 and 48;5, anywhere in an SGR sequence.
bool has_colour_sequence(const std::string& bytes) {
    for (std::size_t at = bytes.find("\033["); at != std::string::npos;
         at = bytes.find("\033[", at + 1)) {
        std::size_t end = at + 2;
        while (end < bytes.size() &&
               ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';'))
            ++end;
        if (end >= bytes.size() || bytes[end] != 'm') continue;
        const std::string parameters = bytes.substr(at + 2, end - at - 2);
        std::size_t from = 0;
        while (from <= parameters.size()) {
            const std::size_t semicolon = std::min(parameters.find(';', from), parameters.size());
            const std::string p = parameters.substr(from, semicolon - from);
            if (!p.empty()) {
                const int n = std::atoi(p.c_str());
                if ((n >= 30 && n <= 49) || (n >= 90 && n <= 107)) return true;
            }
            from = semicolon + 1;
        }
    }
    return false;
}

bool terminal_given_back(const ProgramRun::End& end) {
    return (end.modes & ICANON) != 0 && (end.modes & ECHO) != 0;
}

TEST(HerogenTextPty, RefusesTerminalsThatCannotDrawAScreen) {
    for (const char* term : {"dumb", "", "no-such-terminal-type"}) {
        SCOPED_TRACE(std::string("TERM=") + term);
        // Standard error goes to the terminal as well: the one line must be all there is.
        ProgramRun run(ProgramRun::Environment{{"TERM", term}});
        const ProgramRun::End end = run.finish();
        ASSERT_TRUE(end.ended);
        EXPECT_EQ(end.status, 1);
        EXPECT_FALSE(end.killed);
        const std::string& out = run.output();
        EXPECT_EQ(out.rfind("herogen-text: ", 0), 0u) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        EXPECT_EQ(out.find('\033'), std::string::npos) << "no screen was drawn";
    }
}

TEST(HerogenTextPty, NoColourScreensCarryNoColourSequences) {
    // NO_COLOR on a colour terminal, and terminal types without colours.
    struct Case {
        const char* name;
        ProgramRun::Environment environment;
    };
    for (const Case& c :
         {Case{"NO_COLOR", {{"NO_COLOR", "1"}}}, Case{"TERM=vt100", {{"TERM", "vt100"}}}}) {
        SCOPED_TRACE(c.name);
        ProgramRun run(c.environment);
        ASSERT_TRUE(run.wait_for("Character Generator"));
        run.send(" ");
        ASSERT_TRUE(run.wait_for("Glossary"));
        run.send("\033[B\033[B\r");  // down twice to the glossary, and in
        ASSERT_TRUE(run.wait_for("Definitions"));
        run.send("\033[B");
        run.settle(300);
        run.send("\033");
        ASSERT_TRUE(run.wait_for("General Information"));
        run.settle(100);
        run.send("\033");  // the exit screen, which ends the run by itself
        const ProgramRun::End end = run.finish();
        EXPECT_EQ(end.status, 0);
        EXPECT_FALSE(has_colour_sequence(run.output()));
        // The highlight is reverse video: on, then the highlighted term (a
        // VT100 also picks its character set, SI, between them).
        const std::string& out = run.output();
        EXPECT_TRUE(out.find("7mAbility ") != std::string::npos ||
                    out.find("7m\x0f"
                             "Ability ") != std::string::npos);
        EXPECT_TRUE(terminal_given_back(end));
    }
    // The same screens with colours do have them (the check can fail).
    ProgramRun coloured(ProgramRun::Environment{});
    ASSERT_TRUE(coloured.wait_for("Character Generator"));
    EXPECT_TRUE(has_colour_sequence(coloured.output()));
}

// Where the run is when the signal comes, and how it comes.
struct SignalCase {
    const char* stage;
    int signal_number;
    bool by_key;  // typed on the terminal (Ctrl-C, Ctrl-\) rather than sent
};

void bring_to_stage(ProgramRun& run, const std::string& stage) {
    ASSERT_TRUE(run.wait_for("Character Generator"));
    if (stage == "title") return;
    run.send(" ");
    ASSERT_TRUE(run.wait_for("Press ESC to Exit"));
    if (stage == "main menu") return;
    if (stage == "pause after the information page") {
        run.send("\r");
        ASSERT_TRUE(run.wait_for("Press a key"));
        run.send(" ");  // the page's pause of two seconds begins
        run.settle(300);
        return;
    }
    if (stage == "alignment menu") {
        run.send("\033[B\r");
        ASSERT_TRUE(run.wait_for("Use which method"));
        run.send("5");
        ASSERT_TRUE(run.wait_for("reroll"));
        run.send("\r");
        ASSERT_TRUE(run.wait_for("ransmuter"));
        run.send("\r");
        ASSERT_TRUE(run.wait_for("Evil"));
        return;
    }
    if (stage == "exit screen's pause") {
        run.send("\033");
        ASSERT_TRUE(run.wait_for("Vellamor - Version 4.0"));
        run.settle(300);
        return;
    }
    FAIL() << "no stage " << stage;
}

TEST(HerogenTextPty, SignalsEndTheRunWithTheirStatusAndTheTerminalGivenBack) {
    for (const SignalCase& c :
         {SignalCase{"title", SIGTERM, false}, SignalCase{"title", SIGHUP, false},
          SignalCase{"main menu", SIGINT, true}, SignalCase{"main menu", SIGQUIT, true},
          SignalCase{"pause after the information page", SIGINT, true},
          SignalCase{"alignment menu", SIGTERM, false},
          SignalCase{"exit screen's pause", SIGTERM, false}}) {
        SCOPED_TRACE(std::string(c.stage) + ", signal " + std::to_string(c.signal_number));
        ProgramRun run(ProgramRun::Environment{});
        bring_to_stage(run, c.stage);
        // The alignment menu reads its request from the working file QELTEMP.
        if (std::string(c.stage) == "alignment menu") {
            EXPECT_TRUE(fs::exists(run.folder() / "QELTEMP"));
        }
        if (c.by_key)
            run.send(c.signal_number == SIGINT ? "\x03" : "\x1c");
        else
            kill(run.pid(), c.signal_number);
        const ProgramRun::End end = run.finish();
        ASSERT_TRUE(end.ended);
        EXPECT_FALSE(end.killed);
        EXPECT_EQ(end.status, 128 + c.signal_number);
        EXPECT_TRUE(terminal_given_back(end));
        // The normal screen is back: the last switch is away from the alternate one.
        EXPECT_GT(run.output().rfind("\033[?1049l"), run.output().rfind("\033[?1049h"));
        // Every way out removes the working files the run made.
        EXPECT_FALSE(fs::exists(run.folder() / "QELTEMP"));
        EXPECT_FALSE(fs::exists(run.folder() / "QELTEMP.DAT"));
    }
}

// A folder of the test's own, removed at its end.
struct TestFolder {
    TestFolder() {
        char pattern[] = "/tmp/herogen-text-fifo-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TestFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

TEST(HerogenTextPty, AltXAtTheMainMenuIsNoEscape) {
    ProgramRun run(ProgramRun::Environment{});
    ASSERT_TRUE(run.wait_for("Character Generator"));
    run.send(" ");
    ASSERT_TRUE(run.wait_for("Press ESC to Exit"));
    run.settle(100);
    run.send("\033x");
    run.settle(500);
    EXPECT_EQ(run.output().find("Vellamor - Version 4.0"), std::string::npos);
    run.send("\033");  // Escape alone ends the menu
    EXPECT_TRUE(run.wait_for("Vellamor - Version 4.0"));
    EXPECT_EQ(run.finish().status, 0);
}

TEST(HerogenTextPty, APrinterPipeWithoutReaderDoesNotHoldOffSignals) {
    TestFolder folder;
    const fs::path fifo = folder.path / "spooler";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ProgramRun run(ProgramRun::Environment{{"HEROGEN_PRINTER", fifo.string()}});
    run.settle(500);  // the printer is opened at start-up
    kill(run.pid(), SIGTERM);
    const ProgramRun::End end = run.finish();
    ASSERT_TRUE(end.ended) << "still running after SIGTERM";
    EXPECT_EQ(end.status, 128 + SIGTERM);
    EXPECT_TRUE(terminal_given_back(end));
}

// From the main menu to the character menu of a Gnome Transmuter named Tom.
void go_to_character_menu(ProgramRun& run) {
    run.send("\033[B\r");
    ASSERT_TRUE(run.wait_for("Use which method"));
    for (const auto& [keys, shows] :
         std::vector<std::pair<std::string, std::string>>{{"5", "reroll"},
                                                          {"\r", "ransmuter"},
                                                          {"\r", "Evil"},
                                                          {"\r", "Female"},
                                                          {"\r", "name:"},
                                                          {"Tom\r", "Menu"},
                                                          {" ", "Class:"}}) {
        run.send(keys);
        ASSERT_TRUE(run.wait_for(shows)) << shows;
    }
    run.settle(200);
}

TEST(HerogenTextPty, AStalledPrinterPipeEndsThePrintAtOnceOnASignal) {
    const auto old = signal(SIGPIPE, SIG_IGN);
    for (const int signal_number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal_number);
        TestFolder folder;
        const fs::path fifo = folder.path / "spooler";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // A spooler that has stopped reading: its pipe is full.
        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        const int filler = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        ASSERT_GE(filler, 0);
        const std::string block(4096, 'x');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        ProgramRun run(ProgramRun::Environment{{"HEROGEN_PRINTER", fifo.string()}});
        ASSERT_TRUE(run.wait_for("Character Generator"));
        run.send(" ");
        ASSERT_TRUE(run.wait_for("Press ESC to Exit"));
        ASSERT_NO_FATAL_FAILURE(go_to_character_menu(run));
        run.send("p");
        run.settle(300);  // the print now waits for the pipe
        kill(run.pid(), signal_number);
        // The stalled printer would hold the stop off for ten seconds.
        const ProgramRun::End end = run.finish(std::chrono::seconds(2));
        ASSERT_TRUE(end.ended) << "still printing after the signal";
        EXPECT_FALSE(end.killed);
        EXPECT_EQ(end.status, 128 + signal_number);
        EXPECT_TRUE(terminal_given_back(end));
        EXPECT_FALSE(fs::exists(run.folder() / "QELTEMP.DAT"));
        close(filler);
        close(reader);
    }
    signal(SIGPIPE, old);
}

TEST(HerogenTextPty, APrinterPipeWhoseReaderWentAwayIsNoEnd) {
    TestFolder folder;
    const fs::path fifo = folder.path / "spooler";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A reader there while the program opens the pipe, gone before it prints.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ProgramRun run(ProgramRun::Environment{{"HEROGEN_PRINTER", fifo.string()}});
    ASSERT_TRUE(run.wait_for("Character Generator"));
    close(reader);
    run.send(" ");
    ASSERT_TRUE(run.wait_for("Press ESC to Exit"));
    ASSERT_NO_FATAL_FAILURE(go_to_character_menu(run));
    run.send("p");
    run.settle(1500);
    ASSERT_EQ(kill(run.pid(), 0), 0) << "the program ended at the print";
    kill(run.pid(), SIGTERM);
    const ProgramRun::End end = run.finish();
    EXPECT_FALSE(end.killed) << "killed by signal " << end.status;
    EXPECT_EQ(end.status, 128 + SIGTERM);
    EXPECT_TRUE(terminal_given_back(end));
}

}  // namespace
}  // namespace vellamor
