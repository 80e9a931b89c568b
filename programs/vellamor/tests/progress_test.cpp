// A long run's progress: the line it draws, when it draws it, and the real
// program drawing it on a pseudo-terminal but never into a pipe.
#include "programs/vellamor/progress.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace vellamor {
namespace {

TEST(Progress, TheLineSaysCountRateAndTimeLeft) {
    struct Case {
        long long done, total;
        double elapsed_s;
        const char* line;
    };
    const Case cases[] = {
        {12'345, 1'000'000, 0.5, "12,345 of 1,000,000 characters, 24,690 a second, 0:41 left"},
        {999, 1000, 1.0, "999 of 1,000 characters, 999 a second, 0:01 left"},
        {10, 100'000'000, 2.0, "10 of 100,000,000 characters, 5 a second, 5555:33:18 left"},
        {0, 50, 0.0, "0 of 50 characters"},
    };
    for (const Case& c : cases) EXPECT_EQ(cli::progress_line(c.done, c.total, c.elapsed_s), c.line);
}

TEST(Progress, DrawnOnlyForALongRunAndClearedAtTheEnd) {
    double now = 100;
    std::ostringstream err;
    {
        cli::Progress progress(err, true, 1000, [&] { return now; });
        now += 0.4;
        progress.advance(10);
        EXPECT_EQ(err.str(), "");  // not yet: a short run shows nothing
        now += 0.2;
        progress.advance(20);
        EXPECT_EQ(err.str(), "\rvellamor: 20 of 1,000 characters, 33 a second, 0:30 left\x1b[K");
        err.str("");
        now += 0.1;
        progress.advance(30);
        EXPECT_EQ(err.str(), "");  // redrawn a quarter of a second after the last time
        now += 0.2;
        progress.advance(40);
        EXPECT_NE(err.str(), "");
        err.str("");
    }
    EXPECT_EQ(err.str(), "\r\x1b[K");

    std::ostringstream quiet;
    cli::Progress off(quiet, false, 1000, [&] { return now += 10; });
    for (int i = 1; i < 1000; ++i) off.advance(i);
    off.finish();
    EXPECT_EQ(quiet.str(), "");
}

#ifdef VELLAMOR_PROGRAM
// What the program writes on standard error, given a pseudo-terminal or a
// pipe there. Its standard output is a pipe left unread for the first
// second, so that the run takes longer than the first redraw's delay
// however fast the machine.
std::string standard_error_of(bool terminal) {
    int ours = -1, theirs = -1;
    if (terminal) {
        ours = posix_openpt(O_RDWR | O_NOCTTY);
        if (ours < 0 || grantpt(ours) != 0 || unlockpt(ours) != 0) return "no pseudo-terminal";
        theirs = ::open(ptsname(ours), O_RDWR | O_NOCTTY);
    } else {
        int fds[2];
        if (::pipe(fds) != 0) return "no pipe";
        ours = fds[0];
        theirs = fds[1];
    }
    int output[2];
    if (::pipe(output) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(theirs, STDERR_FILENO);
        ::execl(VELLAMOR_PROGRAM, "vellamor", "roll", "--seed", "1", "--jsonl", "--count", "3000",
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(theirs);
    ::close(output[1]);
    ::usleep(1'000'000);
    std::string said;
    char buffer[65536];
    pollfd p[2] = {{ours, POLLIN, 0}, {output[0], POLLIN, 0}};
    while (p[0].fd >= 0 || p[1].fd >= 0) {
        if (::poll(p, 2, 60'000) <= 0) break;
        for (pollfd& f : p) {
            if (f.fd < 0 || f.revents == 0) continue;
            const ssize_t n = ::read(f.fd, buffer, sizeof buffer);
            // The end of a pipe, or EIO once the terminal's last user has gone.
            if (n <= 0) {
                ::close(f.fd);
                f.fd = -1;
            } else if (f.fd == ours) {
                said.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += "[failed]";
    return said;
}

TEST(Progress, TheProgramShowsItOnATerminalOnly) {
    const std::string shown = standard_error_of(true);
    EXPECT_NE(shown.find(" of 3,000 characters, "), std::string::npos) << shown;
    EXPECT_NE(shown.find(" left\x1b[K"), std::string::npos) << shown;
    EXPECT_EQ(shown.substr(shown.size() - 4), "\r\x1b[K") << shown;  // the line is cleared
    EXPECT_EQ(standard_error_of(false), "");
}
#endif

}  // namespace
}  // namespace vellamor
