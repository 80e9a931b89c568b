#pragma once
// The signals that end a run in the terminal: Ctrl-C, Ctrl-\, a kill and a
// hang-up. Each is noted when it comes and ends the run through the normal
// way out (the terminal given back, the exit status 128 + its number) at
// the next wait for input, a key test or a pause. They are never blocked
// and interrupt a system call that would block (an open or write of a pipe
// that nobody reads), so the run reaches that wait. A second one before
// then ends the run at once from the handler, giving the terminal back its
// modes and its screen first.
//
// A change of the terminal's size is noted too and wakes a wait.

#include <string>

struct pollfd;

namespace vellamor::ending_signals {

// Installs the handlers. `restore_bytes` go to standard output when a
// second signal ends the run at once (attributes off, cursor shown, the
// normal screen back); the terminal modes then become those of now.
// A signal ignored when the run began (as under nohup) stays ignored.
void take_over(std::string restore_bytes);
// Puts back the handlers that were there before. Safe to call more than once.
void give_back();

// The number of the ending signal that came, or 0.
int pending();
// Takes and clears the note of a size change.
bool take_resized();

// Waits as ppoll does (`timeout_ms` -1 without limit) with no window in
// which a signal could come unnoticed between the check and the wait.
// Returns what ppoll returns; a signal wakes it with -1.
int wait(pollfd* fds, int count, int timeout_ms);

}  // namespace vellamor::ending_signals
