// The stop signals and the wake pipe, as the terminal and the window share them on POSIX
// systems: SIGINT, SIGTERM and SIGHUP request a stop, and every signal a back-end reacts to
// writes a byte to one pipe, so that a wait blocked in poll() on it wakes even when the signal
// lands between the check of its flag and the wait.
#pragma once

#include <csignal>

namespace platform::signals {

// Set by SIGINT, SIGTERM and SIGHUP; hangupSignal by SIGHUP alone. A back-end sets them too
// when its terminal goes away without a hang-up.
extern volatile std::sig_atomic_t stopSignal;
extern volatile std::sig_atomic_t hangupSignal;

// Opens the pipe, the first time only; its reading end, -1 when it could not be made.
void openWakePipe();
int wakeDescriptor();
// Writes a byte to the pipe; safe in a signal handler.
void wake();
// Empties the pipe: done before the flags are read and a wait starts.
void drainWakePipe();

// Takes SIGINT, SIGTERM and SIGHUP for the stop request. With `leaveIgnored`, a signal the
// program was started with ignored (nohup) stays ignored.
void takeStopSignals(bool leaveIgnored);

}  // namespace platform::signals
