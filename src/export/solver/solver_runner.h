// Where the solver's runs go: nec2c processes here, Web Workers in the design form, recorded
// outputs in the tests. The verdicts are read from the outputs the same way whatever ran them.
#pragma once

#include <string>
#include <vector>

namespace exports {

class SolverRunner {
 public:
  virtual ~SolverRunner() = default;
  // nec2c's output file for each deck, in the decks' order. Throws std::runtime_error with a
  // French message (UTF-8) when a run fails, SolverInterrupted after a stop signal.
  virtual std::vector<std::string> run(const std::vector<std::string>& decks) = 0;
};

// The design form's runner has no outputs yet for these decks: the page runs them (Web Workers)
// and asks again with their outputs.
struct SolverDecksPending {
  std::vector<std::string> decks;
};

// A stop signal (Ctrl+C, SIGTERM, a closed terminal) came while the solver ran; it was passed on
// to every run and their folder removed.
struct SolverInterrupted {
  int signalNumber;
};

}  // namespace exports
