#pragma once
// A request to stop the run, noted by whatever takes the stop (the text
// edition's signal handlers, the graphics edition's signal watcher, the
// command line's handlers) and read by the waits that are not key waits,
// such as a printer that takes no bytes, so that they end at once instead
// of holding the stop off. The run itself ends where it always does, at
// the next key wait, as the signal or the close asks.

namespace vellamor::stop_request {

// Notes a stop signal; the first one is kept. Safe in a signal handler.
void note(int signal_number) noexcept;

// The stop signal noted so far, or 0.
int noted() noexcept;

// A descriptor that polls readable once a stop is noted, for a wait to
// watch beside its own; -1 when none could be made.
int wake_fd() noexcept;

// A backend whose stops arrive as events (the window's close) gives the
// check that reads them; it runs on the thread that waits.
void set_event_check(bool (*check)());

// Whether a stop is noted or the event check finds one.
bool requested();

// Forgets what was noted (for tests, and for programs that go on after it).
void clear() noexcept;

}  // namespace vellamor::stop_request
