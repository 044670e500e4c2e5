// The NEC-2 solver nec2c run as child processes in a private temporary folder, several at once:
// the stop signals passed on to them while they run, the folder removed on every way out.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/solver/solver_runner.h"

namespace exports {

// A private folder under the temporary directory, removed with everything in it.
class TemporaryFolder {
 public:
  // Throws std::runtime_error (French, UTF-8) when no folder can be made.
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The temporary directory, then /tmp when that one cannot hold a folder (TMPDIR=/proc).
std::vector<std::filesystem::path> temporaryBases();

// The nec2c program: along PATH, or (Windows) beside the program.
std::optional<std::string> findNec2c();

// The machine's processors, at least one.
int processorCount();

// Throws std::runtime_error with the text in UTF-8.
[[noreturn]] void failSolver(std::string_view cp437Text);

// Writes each deck as deck-<i>.nec in the folder; returns the decks' indices, the longest first
// (the runs of one design take about as long, an array's take longer).
std::vector<std::size_t> writeDecks(const std::filesystem::path& folder, const std::vector<std::string>& decks);

// The outputs deck-<i>.out of `count` runs, in the decks' order.
std::vector<std::string> readOutputs(const std::filesystem::path& folder, std::size_t count);

// Runs the decks as nec2c processes, `jobs` at a time at most, the longest first.
class ProcessRunner : public SolverRunner {
 public:
  ProcessRunner(std::string nec2cPath, int jobs) : nec2cPath_(std::move(nec2cPath)), jobs_(jobs < 1 ? 1 : jobs) {}
  std::vector<std::string> run(const std::vector<std::string>& decks) override;
  // Called with the runs done and the runs asked, at the start and after each run.
  using Progress = std::function<void(std::size_t done, std::size_t total)>;
  void setProgress(Progress progress) { progress_ = std::move(progress); }

 private:
  std::string nec2cPath_;
  int jobs_;
  Progress progress_;
};

}  // namespace exports
