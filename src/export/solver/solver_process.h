// The NEC-2 solver nec2c run as a child process in a private temporary folder: the stop signals
// passed on to it while it runs, the folder removed on every way out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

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

// A stop signal (Ctrl+C, SIGTERM, a closed terminal) came while the solver ran; it was passed on
// to the solver and the folder removed.
struct SolverInterrupted {
  int signalNumber;
};

// The nec2c program found along PATH, if any.
std::optional<std::string> findNec2c();

// Runs nec2c on the deck and returns its output file. Throws SolverInterrupted after a stop
// signal, std::runtime_error with a French message (UTF-8) when the solver cannot run or fails.
std::string runNec2c(const std::string& nec2cPath, const std::string& deck);

}  // namespace exports
