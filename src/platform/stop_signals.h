// SIGTERM, SIGINT and SIGHUP end the program through its cleanup path. A handler may do
// only what is safe at any instruction, so it just notes the signal; the next key poll
// sees it and throws Stopped, which the program's catch site takes like a closed window.
// A program that does not poll within `grace_seconds` (busy, or blocked in a call), or a
// second signal, ends at once by the signal itself: what it leaves behind is removed by
// the next start.
#pragma once

namespace platform {

inline constexpr unsigned grace_seconds = 2;

// Installs the handlers (and the one of SIGALRM, the grace period's end); a signal ignored
// when the program started stays ignored.
void catch_stop_signals();

// The signal that asked the program to end, or 0.
int stop_signal();

// Ends the process as the stop signal's default action does, so that its parent sees
// what ended it. Called after the cleanup path has run.
[[noreturn]] void end_by_stop_signal();

// No signal noted and no grace period running: the start value.
void forget_stop_signal();

}  // namespace platform
