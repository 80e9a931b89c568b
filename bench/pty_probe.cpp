// Runs a terminal program in a pseudo-terminal of 80 x 25 and measures it
// the way a remote user would feel it: the time until a text first appears,
// the bytes it writes for a step, its CPU while it waits, and its peak
// memory. Steps come as arguments:
//   wait TEXT        until TEXT has appeared in the output since the last mark;
//                    after 20 s without it the probe ends with status 3
//   quiet MS         until the program has written nothing for MS milliseconds
//   send KEYS        write KEYS (C escapes \r \x1b and \e[B style sequences)
//   mark NAME        print "NAME: <bytes since the last mark> bytes"
//   save FILE        write the output since the last mark into FILE (to see
//                    what a step costs); comes before the mark
//   time NAME        print "NAME: <ms since start> ms"
//   idle NAME SECS   print "NAME: <CPU percent over SECS seconds> %"
//   end              wait for the program to end; print its peak memory
// The program runs in the current directory with the probe's environment
// (TERM and LANG set for it). Figures go to standard output, one a line.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int master_fd = -1;
pid_t child = -1;
std::string since_mark;
std::size_t bytes_since_mark = 0;
Clock::time_point started;

bool pump(int timeout_ms) {
    pollfd p{master_fd, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return false;
    char buffer[8192];
    const ssize_t n = ::read(master_fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    since_mark.append(buffer, static_cast<std::size_t>(n));
    bytes_since_mark += static_cast<std::size_t>(n);
    return true;
}

double cpu_seconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = s.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    std::size_t i = close + 2;
    while (i < s.size()) {
        const std::size_t j = s.find(' ', i);
        fields.push_back(s.substr(i, j - i));
        if (j == std::string::npos) break;
        i = j + 1;
    }
    if (fields.size() < 13) return 0;
    const double ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
    return (std::stod(fields[11]) + std::stod(fields[12])) / ticks;
}

std::string unescape(const std::string& in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\' || i + 1 >= in.size()) {
            out += in[i];
            continue;
        }
        const char c = in[++i];
        if (c == 'r')
            out += '\r';
        else if (c == 'n')
            out += '\n';
        else if (c == 'e')
            out += '\x1b';
        else if (c == 'x' && i + 2 < in.size()) {
            out += static_cast<char>(std::stoi(in.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else
            out += c;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pty_probe PROGRAM [ARG... --] [steps...]\n");
        return 2;
    }
    // "PROGRAM ARG... -- STEP...": the program's own arguments before "--".
    int first_step = 2;
    std::vector<char*> program{argv[1]};
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") != 0) continue;
        program.assign(argv + 1, argv + i);
        first_step = i + 1;
        break;
    }
    program.push_back(nullptr);
    winsize size{25, 80, 0, 0};
    started = Clock::now();
    child = ::forkpty(&master_fd, nullptr, nullptr, &size);
    if (child < 0) return 1;
    if (child == 0) {
        ::setenv("TERM", "xterm-256color", 1);
        ::setenv("LANG", "C.UTF-8", 1);
        ::execv(program[0], program.data());
        ::_exit(127);
    }
    for (int i = first_step; i < argc; ++i) {
        const std::string step = argv[i];
        auto arg = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (step == "wait") {
            const std::string text = arg();
            const auto deadline = Clock::now() + std::chrono::seconds(20);
            while (since_mark.find(text) == std::string::npos && Clock::now() < deadline) pump(50);
            if (since_mark.find(text) == std::string::npos) {
                std::fprintf(stderr, "pty_probe: \"%s\" never appeared\n", text.c_str());
                ::kill(child, SIGTERM);
                ::waitpid(child, nullptr, 0);
                return 3;
            }
        } else if (step == "quiet") {
            const int ms = std::atoi(arg().c_str());
            while (pump(ms)) {
            }
        } else if (step == "send") {
            const std::string keys = unescape(arg());
            if (::write(master_fd, keys.data(), keys.size()) < 0) return 1;
        } else if (step == "mark") {
            std::printf("%s: %zu bytes\n", arg().c_str(), bytes_since_mark);
            bytes_since_mark = 0;
            since_mark.clear();
        } else if (step == "save") {
            std::ofstream(arg(), std::ios::binary) << since_mark;
        } else if (step == "time") {
            const auto ms =
                std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            std::printf("%s: %.1f ms\n", arg().c_str(), ms);
        } else if (step == "idle") {
            const std::string name = arg();
            const double seconds = std::atof(arg().c_str());
            const double before = cpu_seconds(child);
            const auto t0 = Clock::now();
            while (Clock::now() - t0 < std::chrono::duration<double>(seconds)) pump(100);
            const double used = cpu_seconds(child) - before;
            std::printf("%s: %.2f %%\n", name.c_str(), 100.0 * used / seconds);
        } else if (step == "end") {
            while (pump(200)) {
            }
            int status = 0;
            rusage usage{};
            for (int tries = 0; tries < 100; ++tries) {
                if (::wait4(child, &status, WNOHANG, &usage) == child) {
                    std::printf("peak-memory: %.1f MiB\n",
                                static_cast<double>(usage.ru_maxrss) / 1024.0);
                    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
                }
                pump(100);
            }
            std::fprintf(stderr, "pty_probe: the program did not end\n");
            ::kill(child, SIGTERM);
            ::waitpid(child, nullptr, 0);
            return 4;
        }
    }
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    return 0;
}
