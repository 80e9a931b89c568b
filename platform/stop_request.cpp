/*
 * Keeps the first stop signal in an atomic and wakes a waiting poll through a non-blocking pipe,
 * made on the first call of wake_fd. A note stores the number before it writes its byte, so a wait
 * woken by the pipe finds the signal already set.
 */
#include "platform/stop_request.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace vellamor::stop_request {
namespace {

std::atomic<int> noted_signal{0};
std::atomic<int> wake_read{-1};
std::atomic<int> wake_write{-1};
std::atomic<bool (*)()> event_check{nullptr};
std::once_flag wake_made;

void make_wake_pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    wake_read.store(fds[0]);
    wake_write.store(fds[1]);
}

}  // namespace

void note(int signal_number) noexcept {
    int none = 0;
    // The exchange succeeds only from 0: with 2 noted, a later 15 leaves the 2.
    noted_signal.compare_exchange_strong(none, signal_number);
    if (const int fd = wake_write.load(); fd >= 0) {
        const char byte = 1;
        // A full pipe already wakes its reader.
        const ssize_t written = ::write(fd, &byte, 1);
        (void)written;
    }
}

int noted() noexcept {
    return noted_signal.load();
}

int wake_fd() noexcept {
    std::call_once(wake_made, make_wake_pipe);
    return wake_read.load();
}

void set_event_check(bool (*check)()) {
    event_check.store(check);
}

bool requested() {
    if (noted() != 0) return true;
    const auto check = event_check.load();
    return check != nullptr && check();
}

void clear() noexcept {
    noted_signal.store(0);
    if (const int fd = wake_read.load(); fd >= 0) {
        char drain[64];
        // The read end is non-blocking, so an empty pipe ends the loop with -1 instead of hanging
        // it.
        while (::read(fd, drain, sizeof drain) > 0) {
        }
    }
}

}  // namespace vellamor::stop_request
