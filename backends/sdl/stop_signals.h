#pragma once
// SIGINT, SIGQUIT, SIGTERM and SIGHUP ask the graphics edition to stop. They are
// blocked in every thread and taken by one watcher thread, which records
// the signal and wakes the event wait, so that the run ends through the
// program's normal end path (status 128 + the signal's number) within a
// moment, however many keys are still queued. SIGPIPE is ignored: a
// printer pipe whose reader went away is a failed write, not the end.

namespace vellamor {

// Starts the watcher; call before any other thread exists (before SDL).
void watch_stop_signals();

// The stop signal received so far, or 0.
int stop_signal();

// The SDL event type the watcher pushes to wake a waiting event loop (0
// until SDL's events are running and the type is registered).
void register_stop_event();
unsigned stop_event_type();
// Stops the wake-ups before SDL's events are shut down.
void forget_stop_event();

}  // namespace vellamor
