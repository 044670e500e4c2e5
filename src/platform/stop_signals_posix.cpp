/*
 * POSIX side of the stop signals. The handler sets the flags and writes to a non-blocking pipe
 * that waits poll on, and drainWakePipe empties that pipe before the next wait.
 */
#include "platform/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace platform::signals {

volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t hangupSignal = 0;

namespace {

// Both ends stay -1 until openWakePipe succeeds; wake and drainWakePipe do nothing meanwhile.
int wakePipe[2] = {-1, -1};

void onStopSignal(int signalNumber) {
  stopSignal = 1;
  if (signalNumber == SIGHUP) hangupSignal = 1;
  wake();
}

}  // namespace

void openWakePipe() {
  // Opened once: a later call sees a valid reading end and does nothing. Non-blocking, so the
  // handler's write never stalls on a full pipe and draining stops once the pipe is empty.
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
}

int wakeDescriptor() { return wakePipe[0]; }

void wake() {
  if (wakePipe[1] < 0) return;
  // errno is saved and put back, so the interrupted code never sees the error of this write.
  const int savedErrno = errno;
  [[maybe_unused]] const ssize_t written = write(wakePipe[1], "w", 1);
  errno = savedErrno;
}

void drainWakePipe() {
  if (wakePipe[0] < 0) return;
  char buffer[64];
  // Reads until read returns 0 or fails; on the non-blocking pipe that is as soon as it is empty.
  while (read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

void takeStopSignals(bool leaveIgnored) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // poll() still returns early: it is never restarted
  action.sa_handler = onStopSignal;
  for (int signalNumber : {SIGINT, SIGHUP, SIGTERM}) {
    struct sigaction previous {};
    sigaction(signalNumber, nullptr, &previous);
    // With leaveIgnored, a signal that was ignored at start keeps SIG_IGN.
    if (leaveIgnored && previous.sa_handler == SIG_IGN) continue;
    sigaction(signalNumber, &action, nullptr);
  }
}

}  // namespace platform::signals
