// The terminal driven through a pseudo-terminal, as a user's terminal drives
// it: what the keys of common terminals become, how the run ends on Ctrl-C
// and Ctrl-\, and what a terminal smaller than the screen gets.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "backends/terminal/terminal.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"

namespace vellamor {
namespace {

// What a child run on the pseudo-terminal left: its exit status (or the
// signal that killed it), the numbers it reported, everything it wrote to
// the terminal, and the terminal's modes afterwards.
struct ChildRun {
    int status = -1;
    bool killed = false;
    std::vector<int> reported;
    std::string output;
    tcflag_t local_modes = 0;
};

// Reports a number to the parent through the pipe.
void report(int fd, int value) {
    if (write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(99);
}

// Runs `body` in a child whose standard input and output are a fresh
// pseudo-terminal of the given size, with TERM set to `term`. The child
// reports -1 once its terminal is started; then `keys` are typed (after
// `body`'s own first report too when `keys_after_body_reports`). `body`
// returns the child's exit status; a run that ends throws `ProgramEnd`,
// whose status becomes the exit status after the terminal has been stopped.
ChildRun run_on_pty(const char* term, int columns, int rows, const std::string& keys,
                    const std::function<int(Terminal&, Console&, int)>& body,
                    bool keys_after_body_reports = false) {
    ChildRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return run;
    const std::string slave_name = ptsname(master);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master, TIOCSWINSZ, &size);
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return run;

    const pid_t pid = fork();
    if (pid == 0) {
        close(master);
        close(pipe_fds[0]);
        setsid();
        const int slave = open(slave_name.c_str(), O_RDWR);
        if (slave < 0) _exit(98);
        ioctl(slave, TIOCSCTTY, 0);
        dup2(slave, STDIN_FILENO);
        dup2(slave, STDOUT_FILENO);
        close(slave);
        setenv("TERM", term, 1);
        setenv("LANG", "C.UTF-8", 1);
        alarm(10);  // a child that hangs is a failure, not a stuck test run
        Console console;
        Terminal terminal(console);
        if (!terminal.start().empty()) _exit(97);
        int status = 0;
        try {
            report(pipe_fds[1], -1);
            status = body(terminal, console, pipe_fds[1]);
        } catch (const ProgramEnd& end) {
            status = end.status;
        }
        terminal.stop();
        _exit(status);
    }
    close(pipe_fds[1]);

    // Drain the terminal's output and the reports until the child has gone;
    // type the keys once it has started.
    bool typed = false;
    std::string pipe_bytes;
    bool pipe_open = true;
    for (;;) {
        pollfd fds[2] = {{master, POLLIN, 0}, {pipe_fds[0], POLLIN, 0}};
        const int ready = poll(fds, pipe_open ? 2 : 1, 100);
        char buffer[4096];
        if (ready > 0 && (fds[0].revents & POLLIN) != 0) {
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n > 0) run.output.append(buffer, static_cast<std::size_t>(n));
        }
        if (pipe_open && (fds[1].revents & (POLLIN | POLLHUP)) != 0) {
            const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
            if (n > 0)
                pipe_bytes.append(buffer, static_cast<std::size_t>(n));
            else
                pipe_open = false;
        }
        const std::size_t reports_before_keys = keys_after_body_reports ? 2 : 1;
        if (!typed && pipe_bytes.size() >= sizeof(int) * reports_before_keys) {
            typed = true;
            if (write(master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) break;
        }
        int wait_status = 0;
        if (!pipe_open && waitpid(pid, &wait_status, WNOHANG) == pid) {
            run.killed = WIFSIGNALED(wait_status);
            run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : WTERMSIG(wait_status);
            break;
        }
    }
    close(pipe_fds[0]);
    for (std::size_t at = 0; at + sizeof(int) <= pipe_bytes.size(); at += sizeof(int)) {
        int value = 0;
        std::memcpy(&value, pipe_bytes.data() + at, sizeof value);
        run.reported.push_back(value);
    }
    if (!run.reported.empty()) run.reported.erase(run.reported.begin());  // "started"

    termios modes{};
    const int slave = open(slave_name.c_str(), O_RDWR | O_NOCTTY);
    if (slave >= 0 && tcgetattr(slave, &modes) == 0) run.local_modes = modes.c_lflag;
    if (slave >= 0) close(slave);
    close(master);
    return run;
}

// Reads keys until "q" and reports every code read before it.
int report_keys_until_q(Terminal& terminal, Console&, int fd) {
    for (;;) {
        const int code = terminal.read_key();
        if (code == 'q') return 0;
        report(fd, code);
    }
}

struct Sequence {
    const char* name;
    const char* bytes;
    int scan_code;
};

// What xterm, the Linux console and VT220-style terminals send for the keys
// the screens use. Each must arrive as its extended key whatever the
// terminal type says, and never as Escape followed by letters.
constexpr Sequence common_sequences[] = {
    {"F1 (xterm)", "\033OP", scan::f1},
    {"F1 (Linux console)", "\033[[A", scan::f1},
    {"F1 (VT220)", "\033[11~", scan::f1},
    {"Up", "\033[A", scan::up},
    {"Up in keypad mode", "\033OA", scan::up},
    {"Down", "\033[B", scan::down},
    {"Home", "\033[H", scan::home},
    {"Home (VT220)", "\033[1~", scan::home},
    {"End", "\033[F", scan::end},
    {"End (VT220)", "\033[4~", scan::end},
    {"PgUp", "\033[5~", scan::page_up},
    {"PgDn", "\033[6~", scan::page_down},
};

TEST(TerminalPty, KeysOfCommonTerminalsArriveAsExtendedKeysUnderEveryType) {
    for (const char* term : {"linux", "xterm-256color", "xterm"}) {
        std::string keys;
        std::vector<int> expected;
        for (const Sequence& s : common_sequences) {
            keys += s.bytes;
            keys += 'x';  // a plain key after each, so no sequence runs into the next
            expected.insert(expected.end(), {0, s.scan_code, 'x'});
        }
        keys += 'q';
        const ChildRun run = run_on_pty(term, 80, 25, keys, report_keys_until_q);
        EXPECT_EQ(run.status, 0) << term;
        ASSERT_EQ(run.reported.size(), expected.size()) << term;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(run.reported[i], expected[i])
                << term << ": " << common_sequences[i / 3].name << " code " << i % 3;
        }
    }
}

TEST(TerminalPty, AnEscapeWithMoreBytesIsOneKeyNeverEscape) {
    // Alt-X, then Ctrl-Left as xterm sends it, which TERM=linux does not know.
    const ChildRun run = run_on_pty("linux", 80, 25, "\033x\033[1;5Dq", report_keys_until_q);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.reported, (std::vector<int>{0, 45, 0, 115}));
}

TEST(TerminalPty, ALoneEscapeArrivesAtOnce) {
    const ChildRun run =
        run_on_pty("xterm-256color", 80, 25, "\033", [](Terminal& t, Console&, int fd) {
            const auto started = std::chrono::steady_clock::now();
            report(fd, t.read_key());
            report(fd, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - started)
                                            .count()));
            return 0;
        });
    ASSERT_EQ(run.reported.size(), 2u);
    EXPECT_EQ(run.reported[0], key::escape);
    EXPECT_LT(run.reported[1], 500) << "ms until the Escape key was read";
}

TEST(TerminalPty, CtrlCAndCtrlBackslashEndTheRunAndGiveTheTerminalBack) {
    struct Case {
        const char* name;
        std::string key;
        int status;
    };
    for (const Case& c :
         {Case{"Ctrl-C", "\x03", 128 + SIGINT}, Case{"Ctrl-\\", "\x1c", 128 + SIGQUIT}}) {
        const ChildRun run =
            run_on_pty("xterm-256color", 80, 25, c.key, [](Terminal& t, Console&, int) {
                t.read_key();
                return 0;
            });
        EXPECT_FALSE(run.killed) << c.name;
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_NE(run.local_modes & ICANON, 0u) << c.name;
        EXPECT_NE(run.local_modes & ECHO, 0u) << c.name;
    }
}

TEST(TerminalPty, ASecondSignalEndsARunStuckOutsideItsWaitsAtOnce) {
    // A run that never comes back to a wait (here: it sleeps through every
    // interruption) still ends on the second signal, a Ctrl-C after a kill,
    // with the terminal's modes back.
    // The Ctrl-C is typed only once the kill has been taken, so that the
    // kill is always the first signal.
    const ChildRun run = run_on_pty(
        "xterm-256color", 80, 25, "\x03",
        [](Terminal&, Console&, int fd) {
            raise(SIGTERM);
            report(fd, 1);
            for (;;) pause();
            return 0;
        },
        true);
    EXPECT_FALSE(run.killed);
    EXPECT_EQ(run.status, 128 + SIGTERM);  // the first signal's number
    EXPECT_NE(run.local_modes & ICANON, 0u);
    EXPECT_NE(run.local_modes & ECHO, 0u);
}

TEST(TerminalPty, ATooSmallTerminalShowsANoticeAndPausesStillEnd) {
    // The screen is never shown on a terminal of 60 x 20, nor left on it at
    // the end; a pause (the exit screen's) still ends without a key.
    const auto body = [](Terminal& t, Console& console, int fd) {
        console.write("Vellamor exit screen");
        t.delay_ms(1);
        report(fd, 1);
        t.stop();
        t.leave_screen_on_terminal();
        return 0;
    };
    const ChildRun small = run_on_pty("xterm-256color", 60, 20, "", body);
    EXPECT_EQ(small.status, 0);
    EXPECT_EQ(small.reported, std::vector<int>{1});
    EXPECT_NE(small.output.find("Please enlarge the terminal"), std::string::npos);
    EXPECT_EQ(small.output.find("Vellamor exit screen"), std::string::npos);

    const ChildRun large = run_on_pty("xterm-256color", 80, 25, "", body);
    EXPECT_EQ(large.reported, std::vector<int>{1});
    EXPECT_NE(large.output.find("Vellamor exit screen"), std::string::npos);
}

}  // namespace
}  // namespace vellamor
