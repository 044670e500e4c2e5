/*
 * Runs nec2c on POSIX through fork and execv, at most min(jobs, 64) at once. Each child's pid is
 * kept in a slot table that the stop-signal handler reads. ProcessRunner::run writes the decks,
 * forwards SIGINT, SIGTERM and SIGHUP, fills free slots in longest-first order and reaps children
 * with waitpid, checking each exit status. After a failure or a stop it terminates and reaps every
 * run still going. Stop signals are blocked across each fork, so none arrives before the child's
 * pid is stored.
 */
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "export/solver/solver_process.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

// While the solver runs, a stop signal (Ctrl+C, SIGTERM, a closed terminal) is passed on to every
// run, so that the program still removes its folder and says why it stopped.
constexpr std::size_t mostRunsAtOnce = 64;
// Slot i holds the pid of the run started there, 0 when free; run() and stopRuns write it, the
// handler only reads it.
volatile sig_atomic_t runningSolvers[mostRunsAtOnce] = {};
// The last stop signal caught, 0 while none; run() checks it after each wait and passes it on in
// SolverInterrupted.
volatile sig_atomic_t stopSignal = 0;

// Records the signal before passing it on, using only a store and kill, so it may run at any
// moment.
extern "C" void forwardToSolvers(int signalNumber) {
  stopSignal = signalNumber;
  for (std::size_t i = 0; i < mostRunsAtOnce; ++i)
    if (runningSolvers[i] > 0) ::kill(static_cast<pid_t>(runningSolvers[i]), signalNumber);
}

constexpr std::array<int, 3> stopSignals = {SIGINT, SIGTERM, SIGHUP};

// Stop signals held while a run starts, so that none is lost between the fork and the moment
// its id is known.
class HeldStopSignals {
 public:
  // The previous mask is saved, so release() restores exactly what was blocked before.
  HeldStopSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : stopSignals) sigaddset(&set, signalNumber);
    ::sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~HeldStopSignals() { release(); }
  HeldStopSignals(const HeldStopSignals&) = delete;
  HeldStopSignals& operator=(const HeldStopSignals&) = delete;
  // The child calls this before exec so that nec2c does not inherit the blocked signals; the
  // parent releases in the destructor, after the pid is stored.
  void release() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_{};
};

class ForwardedStopSignals {
 public:
  ForwardedStopSignals() {
    // Cleared so that a signal caught during an earlier run does not stop this one.
    stopSignal = 0;
    struct sigaction forward {};
    // sa_flags stays 0, so there is no SA_RESTART: a caught signal makes waitpid fail with EINTR,
    // and run() then sees stopSignal.
    forward.sa_handler = forwardToSolvers;
    sigemptyset(&forward.sa_mask);
    // Each previous disposition is saved in the order of stopSignals, so the destructor restores
    // it.
    for (std::size_t i = 0; i < stopSignals.size(); ++i) ::sigaction(stopSignals[i], &forward, &previous_[i]);
  }
  ~ForwardedStopSignals() {
    for (std::size_t i = 0; i < stopSignals.size(); ++i) ::sigaction(stopSignals[i], &previous_[i], nullptr);
  }
  ForwardedStopSignals(const ForwardedStopSignals&) = delete;
  ForwardedStopSignals& operator=(const ForwardedStopSignals&) = delete;

 private:
  std::array<struct sigaction, 3> previous_{};
};

// Starts nec2c on deck-N.nec in the folder, its output in deck-N.out; its id in `slot`.
void startRun(const std::string& nec2cPath, const std::string& folder, std::size_t deck, std::size_t slot) {
  HeldStopSignals held;
  const pid_t child = ::fork();
  if (child < 0) failSolver(_("impossible de lancer nec2c"));
  if (child == 0) {
    held.release();
    // The child leaves only through _exit, so the parent's destructors and buffers are not run
    // twice; status 127 is what checkStatus reads as nec2c not started.
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    const std::string name = "deck-" + std::to_string(deck);
    // nec2c's standard output and error go to deck-N.log; if the log cannot be opened the child
    // keeps the parent's.
    const int quietLog = ::open((name + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (quietLog >= 0) {
      ::dup2(quietLog, STDOUT_FILENO);
      ::dup2(quietLog, STDERR_FILENO);
    }
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (nothing >= 0) ::dup2(nothing, STDIN_FILENO);
    const std::string input = name + ".nec";
    const std::string output = name + ".out";
    char* const argv[] = {const_cast<char*>("nec2c"),        const_cast<char*>("-i"),
                          const_cast<char*>(input.c_str()),  const_cast<char*>("-o"),
                          const_cast<char*>(output.c_str()), nullptr};
    ::execv(nec2cPath.c_str(), argv);
    ::_exit(127);
  }
  // Stored while the stop signals are still held, so the handler already knows this pid when a
  // pending signal is delivered.
  runningSolvers[slot] = static_cast<sig_atomic_t>(child);
}

// Stops every run still going (after a failure or a stop) and waits for them.
void stopRuns() {
  // Every run gets SIGTERM first and each is then reaped, so they end together rather than one
  // after another.
  for (std::size_t i = 0; i < mostRunsAtOnce; ++i)
    if (runningSolvers[i] > 0) ::kill(static_cast<pid_t>(runningSolvers[i]), SIGTERM);
  for (std::size_t i = 0; i < mostRunsAtOnce; ++i) {
    if (runningSolvers[i] <= 0) continue;
    int status = 0;
    // Retried on EINTR, since another stop signal may arrive during the wait.
    while (::waitpid(static_cast<pid_t>(runningSolvers[i]), &status, 0) < 0 && errno == EINTR) {
    }
    runningSolvers[i] = 0;
  }
}

void checkStatus(int status) {
  // A run ended by a signal, such as the forwarded one, counts as interrupted whatever its code.
  if (WIFSIGNALED(status)) failSolver(_("calcul de nec2c interrompu"));
  if (WEXITSTATUS(status) == 127) failSolver(_("impossible de lancer nec2c"));
  if (WEXITSTATUS(status) != 0)
    failSolver(
        text::filledMessage(_("nec2c a échoué sur le modèle NEC-2 (état {})"), {std::to_string(WEXITSTATUS(status))}));
}

}  // namespace

// mkdtemp replaces XXXXXX with a unique name and creates the folder; the first base that accepts
// it is kept.
TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  for (const std::filesystem::path& base : temporaryBases()) {
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
      return;
    }
  }
  failSolver(_("impossible de créer un dossier temporaire"));
}

std::optional<std::string> findNec2c() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string_view rest = path;
  while (true) {
    const std::size_t colon = rest.find(':');
    std::string folder(rest.substr(0, colon));
    // An empty PATH entry stands for the current directory.
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/nec2c";
    // Directories are skipped because access with X_OK also succeeds on a searchable directory.
    if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}

std::vector<std::string> ProcessRunner::run(const std::vector<std::string>& decks) {
  TemporaryFolder folder("yagoplan-nec2c-");
  const std::vector<std::size_t> order = writeDecks(folder.path(), decks);

  // Capped at 64, the size of runningSolvers.
  const std::size_t atOnce = std::min<std::size_t>(static_cast<std::size_t>(jobs_), mostRunsAtOnce);
  const ForwardedStopSignals forwarding;
  std::vector<std::size_t> deckOfSlot(atOnce);
  std::size_t next = 0;
  std::size_t running = 0;
  std::size_t done = 0;
  if (progress_) progress_(done, decks.size());
  try {
    while (next < order.size() || running > 0) {
      // Free slots are those holding 0, and no run starts once a stop signal has been caught.
      for (std::size_t slot = 0; slot < atOnce && next < order.size() && stopSignal == 0; ++slot) {
        if (runningSolvers[slot] > 0) continue;
        deckOfSlot[slot] = order[next];
        startRun(nec2cPath_, folder.path().string(), order[next++], slot);
        ++running;
      }
      int status = 0;
      // waitpid(-1) reaps any child; a pid found in no slot changes nothing.
      const pid_t ended = ::waitpid(-1, &status, 0);
      if (ended < 0) {
        // The children were sent the signal too, so the next wait returns as one of them ends and
        // the stop is raised then.
        if (errno == EINTR) continue;
        failSolver(_("nec2c ne répond pas"));
      }
      for (std::size_t slot = 0; slot < atOnce; ++slot) {
        if (runningSolvers[slot] != static_cast<sig_atomic_t>(ended)) continue;
        runningSolvers[slot] = 0;
        --running;
        // Checked before the status, so a run killed by the forwarded signal is reported as the
        // stop and not as a failure.
        if (stopSignal != 0) throw SolverInterrupted{stopSignal};
        checkStatus(status);
        if (progress_) progress_(++done, decks.size());
      }
      if (stopSignal != 0) throw SolverInterrupted{stopSignal};
    }
  } catch (...) {
    // Kills and reaps what is still running before the exception leaves, so no child still runs
    // when the folder is removed.
    stopRuns();
    throw;
  }
  // Outputs come back in the decks' order, not the order the runs ended.
  return readOutputs(folder.path(), decks.size());
}

}  // namespace exports
