#include "export/solver/solver_process.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "text/cp437.h"

using namespace cp437::literals;

namespace exports {

namespace {

[[noreturn]] void fail(std::string_view cp437Text) { throw std::runtime_error(cp437::utf8Of(cp437Text)); }

// The temporary directory, then /tmp when that one cannot hold a folder (TMPDIR=/proc).
std::vector<std::filesystem::path> temporaryBases() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error || base == "/tmp") return {"/tmp"};
  return {base, "/tmp"};
}

#ifndef _WIN32
// While the solver runs, a stop signal (Ctrl+C, SIGTERM, a closed terminal) is passed on to it,
// so that the program still removes its folder and says why it stopped.
volatile sig_atomic_t runningSolver = 0;
volatile sig_atomic_t stopSignal = 0;

extern "C" void forwardToSolver(int signalNumber) {
  stopSignal = signalNumber;
  if (runningSolver > 0) ::kill(static_cast<pid_t>(runningSolver), signalNumber);
}

constexpr std::array<int, 3> stopSignals = {SIGINT, SIGTERM, SIGHUP};

sigset_t stopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber : stopSignals) sigaddset(&set, signalNumber);
  return set;
}

// Stop signals held from before the fork until the solver's id is known, so that none is lost.
class HeldStopSignals {
 public:
  HeldStopSignals() {
    const sigset_t set = stopSignalSet();
    ::sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~HeldStopSignals() { release(); }
  HeldStopSignals(const HeldStopSignals&) = delete;
  HeldStopSignals& operator=(const HeldStopSignals&) = delete;
  void release() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_{};
};

class ForwardedStopSignals {
 public:
  explicit ForwardedStopSignals(pid_t solver) {
    runningSolver = static_cast<sig_atomic_t>(solver);
    struct sigaction forward {};
    forward.sa_handler = forwardToSolver;
    sigemptyset(&forward.sa_mask);
    for (std::size_t i = 0; i < stopSignals.size(); ++i) ::sigaction(stopSignals[i], &forward, &previous_[i]);
  }
  ~ForwardedStopSignals() {
    for (std::size_t i = 0; i < stopSignals.size(); ++i) ::sigaction(stopSignals[i], &previous_[i], nullptr);
    runningSolver = 0;
  }
  ForwardedStopSignals(const ForwardedStopSignals&) = delete;
  ForwardedStopSignals& operator=(const ForwardedStopSignals&) = delete;

 private:
  std::array<struct sigaction, 3> previous_{};
};

// Runs nec2c on deck.nec in `folder` and returns its wait status.
int runSolver(const std::string& nec2cPath, const std::string& folderText) {
  HeldStopSignals held;
  const pid_t child = ::fork();
  if (child < 0) fail("impossible de lancer nec2c"_cp437);
  if (child == 0) {
    held.release();
    if (::chdir(folderText.c_str()) != 0) ::_exit(127);
    const int quietLog = ::open("solver.log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (quietLog >= 0) {
      ::dup2(quietLog, STDOUT_FILENO);
      ::dup2(quietLog, STDERR_FILENO);
    }
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (nothing >= 0) ::dup2(nothing, STDIN_FILENO);
    char* const argv[] = {const_cast<char*>("nec2c"), const_cast<char*>("-i"), const_cast<char*>("deck.nec"),
                          const_cast<char*>("-o"), const_cast<char*>("deck.out"), nullptr};
    ::execv(nec2cPath.c_str(), argv);
    ::_exit(127);
  }
  const ForwardedStopSignals forwarding(child);
  held.release();
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) fail("nec2c ne répond pas"_cp437);
  return status;
}
#endif

}  // namespace

#ifdef _WIN32
// Windows has no mkdtemp: random names under the base until one is new (create_directory fails
// on a name already there).
TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::random_device random;
  for (const std::filesystem::path& base : temporaryBases()) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path candidate = base / (prefix + std::to_string(random() & 0xffffffu));
      std::error_code error;
      if (std::filesystem::create_directory(candidate, error)) {
        path_ = candidate;
        return;
      }
      if (error) break;
    }
  }
  fail("impossible de créer un dossier temporaire"_cp437);
}
#else
TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  for (const std::filesystem::path& base : temporaryBases()) {
    std::string pattern = (base / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
      return;
    }
  }
  fail("impossible de créer un dossier temporaire"_cp437);
}
#endif

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

#ifdef _WIN32
// No nec2c on Windows (the solver runs as a POSIX child).
std::optional<std::string> findNec2c() { return std::nullopt; }

std::string runNec2c(const std::string&, const std::string&) {
  fail("le calcul du diagramme par nec2c n'est pas disponible sous Windows"_cp437);
}
#else
std::optional<std::string> findNec2c() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string_view rest = path;
  while (true) {
    const std::size_t colon = rest.find(':');
    std::string folder(rest.substr(0, colon));
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/nec2c";
    if (::access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}

std::string runNec2c(const std::string& nec2cPath, const std::string& deck) {
  TemporaryFolder folder("yagoplan-nec2c-");
  {
    std::ofstream file(folder.path() / "deck.nec", std::ios::binary);
    file << deck;
    if (!file.flush()) fail("impossible d'écrire le modèle NEC-2 dans le dossier temporaire"_cp437);
  }
  stopSignal = 0;
  const int status = runSolver(nec2cPath, folder.path().string());
  if (stopSignal != 0) throw SolverInterrupted{stopSignal};
  if (WIFSIGNALED(status)) fail("calcul de nec2c interrompu"_cp437);
  if (WEXITSTATUS(status) == 127) fail("impossible de lancer nec2c"_cp437);
  if (WEXITSTATUS(status) != 0)
    fail(std::string("nec2c a échoué sur le modèle NEC-2 (état "_cp437) + std::to_string(WEXITSTATUS(status)) + ")");
  std::ifstream file(folder.path() / "deck.out", std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
#endif

}  // namespace exports
