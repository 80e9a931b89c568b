/*
 * Takes stop signals on a detached thread with sigwait, keeps the first one's number for
 * stop_signal and pushes an SDL event to wake the event loop while a type is registered.
 * Registration needs SDL running, and forget_stop_event has to come before SDL shuts down.
 */
#include "backends/sdl/stop_signals.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/stop_request.h"

namespace vellamor {
namespace {

std::atomic<int> received{0};
std::atomic<unsigned> wake_type{0};
// Held while waking, so that SDL is never woken once it is being shut down.
std::mutex waking;

sigset_t stop_set() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGQUIT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

void watch_stop_signals() {
    ::signal(SIGPIPE, SIG_IGN);
    const sigset_t set = stop_set();
    // New threads inherit this mask; one started earlier would keep the signals unblocked and
    // could take them by their default action.
    if (::pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) return;
    std::thread([set] {
        for (;;) {
            int signal_number = 0;
            if (::sigwait(&set, &signal_number) != 0) continue;
            int none = 0;
            // Succeeds only from 0, so the first signal stays: SIGINT (2) followed by SIGTERM (15)
            // leaves 2.
            received.compare_exchange_strong(none, signal_number);
            // Wakes a printer's wait, which then ends the print as interrupted.
            stop_request::note(signal_number);
            const std::lock_guard<std::mutex> lock(waking);
            if (const unsigned type = wake_type.load(); type != 0) {
                SDL_Event event{};
                event.type = type;
                SDL_PushEvent(&event);
            }
        }
    }).detach();
}

int stop_signal() {
    return received.load(std::memory_order_relaxed);
}

void register_stop_event() {
    if (wake_type.load() != 0) return;
    const Uint32 type = SDL_RegisterEvents(1);
    if (type != static_cast<Uint32>(-1)) wake_type.store(type);
}

unsigned stop_event_type() {
    return wake_type.load();
}

void forget_stop_event() {
    // Waits out a push in progress; a later one reads 0 and is skipped.
    const std::lock_guard<std::mutex> lock(waking);
    wake_type.store(0);
}

}  // namespace vellamor
