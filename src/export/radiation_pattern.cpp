#include "export/radiation_pattern.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "export/number_text.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace app {

namespace {

constexpr int degreesPerTurn = 360;
constexpr std::string_view patternTitle = "RADIATION PATTERNS";
constexpr int headerLinesAfterTitle = 4;  // empty line, then three lines of column titles
constexpr float halfPowerDb = 3;

[[noreturn]] void fail(std::string_view cp437Text) { throw std::runtime_error(utf8Of(cp437Text)); }

// The cut's gains by whole degree of the swept angle, counted from `forwardDeg`.
std::optional<PatternCut> readCut(std::istringstream& lines, int angleColumn, int forwardDeg) {
  std::string line;
  for (int i = 0; i < headerLinesAfterTitle; ++i)
    if (!std::getline(lines, line)) return std::nullopt;
  PatternCut cut;
  cut.gainDbi.assign(degreesPerTurn, 0);
  std::vector<bool> seen(degreesPerTurn, false);
  int rows = 0;
  while (std::getline(lines, line) && line.find_first_not_of(" \r") != std::string::npos) {
    std::istringstream fields(line);
    double column[5] = {};
    for (double& value : column)
      if (!(fields >> value)) return std::nullopt;
    const long angle = std::lround(column[angleColumn]);
    const auto index = static_cast<std::size_t>(((angle - forwardDeg) % degreesPerTurn + degreesPerTurn) % degreesPerTurn);
    cut.gainDbi[index] = static_cast<float>(column[4]);
    seen[index] = true;
    ++rows;
  }
  if (rows != degreesPerTurn) return std::nullopt;
  for (bool s : seen)
    if (!s) return std::nullopt;
  return cut;
}

#ifndef _WIN32  // the solver runs as a POSIX child process
// A private folder removed with everything in it on every way out.
class SolverFolder {
 public:
  SolverFolder() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? std::filesystem::path("/tmp") : base) / "yagoplan-nec2c-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) fail("impossible de créer un dossier temporaire pour nec2c"_cp437);
    path_ = pattern;
  }
  ~SolverFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  SolverFolder(const SolverFolder&) = delete;
  SolverFolder& operator=(const SolverFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The deck up to its last pattern card: the frequency sweep after it is not drawn.
std::string patternDeckOf(const std::string& deck) {
  std::size_t end = std::string::npos;
  for (std::size_t pos = 0; pos < deck.size();) {
    const std::size_t next = deck.find('\n', pos);
    const std::size_t lineEnd = next == std::string::npos ? deck.size() : next + 1;
    if (deck.compare(pos, 3, "RP ") == 0) end = lineEnd;
    pos = lineEnd;
  }
  return end == std::string::npos ? deck : deck.substr(0, end) + "EN\n";
}

// While the solver runs, a stop signal (Ctrl+C, SIGTERM, a closed terminal) is passed on to it,
// so that the program still removes its folder and says why it stopped.
volatile sig_atomic_t runningSolver = 0;

extern "C" void forwardToSolver(int signalNumber) {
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

std::optional<RadiationPattern> readNec2cOutput(std::string_view output) {
  std::istringstream lines{std::string(output)};
  std::optional<PatternCut> cuts[2];
  std::string line;
  for (int found = 0; found < 2 && std::getline(lines, line);) {
    if (line.find(patternTitle) == std::string::npos) continue;
    // The XY cut sweeps phi (column 2), forward at 0; the XZ cut sweeps theta (column 1), forward at 90.
    cuts[found] = found == 0 ? readCut(lines, 1, 0) : readCut(lines, 0, 90);
    if (!cuts[found]) return std::nullopt;
    ++found;
  }
  if (!cuts[0] || !cuts[1]) return std::nullopt;
  RadiationPattern pattern;
  pattern.ePlane = *cuts[0];
  // Theta grows downwards from +z: seen from the side with forward to the right, that is clockwise.
  pattern.hPlane.gainDbi.assign(degreesPerTurn, 0);
  for (int i = 0; i < degreesPerTurn; ++i)
    pattern.hPlane.gainDbi[static_cast<std::size_t>(i)] =
        cuts[1]->gainDbi[static_cast<std::size_t>((degreesPerTurn - i) % degreesPerTurn)];
  pattern.forwardGainDbi = pattern.ePlane.gainDbi[0];
  pattern.ePlaneWidthDeg = beamWidthDeg(pattern.ePlane);
  pattern.hPlaneWidthDeg = beamWidthDeg(pattern.hPlane);
  pattern.frontToBackDb = pattern.ePlane.gainDbi[0] - pattern.ePlane.gainDbi[degreesPerTurn / 2];
  return pattern;
}

float beamWidthDeg(const PatternCut& cut) {
  const auto count = static_cast<int>(cut.gainDbi.size());
  if (count == 0) return 0;
  const double peak = cut.gainDbi[0];
  const double half = peak - halfPowerDb;
  double width = 0;
  for (int side = -1; side <= 1; side += 2) {
    double previous = peak;
    for (int step = 1; step < count; ++step) {
      const double current = cut.gainDbi[static_cast<std::size_t>(((side * step) % count + count) % count)];
      if (current < half) {
        width += (step - 1) + (previous - half) / (previous - current);
        break;
      }
      previous = current;
    }
  }
  return static_cast<float>(width);
}

#ifdef _WIN32
// No nec2c on Windows: the drawing is offered without the radiation pattern.
std::optional<std::string> findNec2c() { return std::nullopt; }

RadiationPattern solvePattern(const std::string&, const std::string&) {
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

RadiationPattern solvePattern(const std::string& nec2cPath, const std::string& deck) {
  SolverFolder folder;
  {
    std::ofstream file(folder.path() / "deck.nec", std::ios::binary);
    file << patternDeckOf(deck);
    if (!file.flush()) fail("impossible d'écrire le modèle NEC-2 dans le dossier temporaire"_cp437);
  }
  const int status = runSolver(nec2cPath, folder.path().string());
  if (WIFSIGNALED(status)) fail("calcul de nec2c interrompu"_cp437);
  if (WEXITSTATUS(status) == 127) fail("impossible de lancer nec2c"_cp437);
  if (WEXITSTATUS(status) != 0)
    fail(std::string("nec2c a échoué sur le modèle NEC-2 (état "_cp437) + std::to_string(WEXITSTATUS(status)) + ")");
  std::ifstream file(folder.path() / "deck.out", std::ios::binary);
  const std::string output{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const auto pattern = readNec2cOutput(output);
  if (!pattern) fail("la sortie de nec2c ne contient pas les deux diagrammes attendus"_cp437);
  return *pattern;
}

#endif

}  // namespace app
