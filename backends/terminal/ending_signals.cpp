#include "backends/terminal/ending_signals.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <ctime>

#include "platform/stop_request.h"

namespace vellamor::ending_signals {
namespace {

constexpr std::array<int, 4> ending{SIGINT, SIGQUIT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t noted_signal = 0;
volatile std::sig_atomic_t resized = 0;

struct Saved {
    std::array<struct sigaction, ending.size()> actions{};
    std::array<bool, ending.size()> taken{};
    struct sigaction resize_action {};
    bool active = false;
    bool have_modes = false;
    termios modes{};
    // Written by the handler: a fixed buffer, never reallocated while installed.
    std::array<char, 256> restore{};
    std::size_t restore_length = 0;
};
Saved saved;

extern "C" void note_ending(int signal_number) {
    if (noted_signal == 0) {
        noted_signal = signal_number;
        // Wakes a printer's wait, which then ends the print as interrupted.
        stop_request::note(signal_number);
        return;
    }
    // The first one has not ended the run yet: the program is stuck outside
    // its waits. Give the terminal back with what is safe in a handler.
    if (saved.restore_length > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, saved.restore.data(), saved.restore_length);
        (void)written;
    }
    if (saved.have_modes) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved.modes);
    ::_exit(128 + noted_signal);
}

extern "C" void note_resize(int) {
    resized = 1;
}

}  // namespace

void take_over(std::string restore_bytes) {
    if (saved.active) return;
    noted_signal = 0;
    resized = 0;
    saved.restore_length = std::min(restore_bytes.size(), saved.restore.size());
    restore_bytes.copy(saved.restore.data(), saved.restore_length);
    saved.have_modes = ::tcgetattr(STDIN_FILENO, &saved.modes) == 0;

    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a blocking call returns on the signal
    action.sa_handler = note_ending;
    sigset_t unblock;
    sigemptyset(&unblock);
    for (std::size_t i = 0; i < ending.size(); ++i) {
        sigaction(ending[i], nullptr, &saved.actions[i]);
        saved.taken[i] = saved.actions[i].sa_handler != SIG_IGN;
        if (!saved.taken[i]) continue;
        sigaction(ending[i], &action, nullptr);
        sigaddset(&unblock, ending[i]);
    }
    action.sa_handler = note_resize;
    sigaction(SIGWINCH, &action, &saved.resize_action);
    sigaddset(&unblock, SIGWINCH);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    saved.active = true;
}

void give_back() {
    if (!saved.active) return;
    saved.active = false;
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (saved.taken[i]) sigaction(ending[i], &saved.actions[i], nullptr);
    sigaction(SIGWINCH, &saved.resize_action, nullptr);
    saved.restore_length = 0;
}

int pending() {
    return noted_signal;
}

bool take_resized() {
    if (resized == 0) return false;
    resized = 0;
    return true;
}

int wait(pollfd* fds, int count, int timeout_ms) {
    // Blocked from the check to the wait, and let through atomically by the
    // wait itself: a signal in between wakes it at once.
    sigset_t block;
    sigemptyset(&block);
    for (int s : ending) sigaddset(&block, s);
    sigaddset(&block, SIGWINCH);
    sigset_t before;
    sigprocmask(SIG_BLOCK, &block, &before);
    int ready = -1;
    if (noted_signal == 0 && resized == 0) {
        timespec limit{timeout_ms / 1000, static_cast<long>(timeout_ms % 1000) * 1000000L};
        ready =
            ::ppoll(fds, static_cast<nfds_t>(count), timeout_ms < 0 ? nullptr : &limit, &before);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return ready;
}

}  // namespace vellamor::ending_signals
