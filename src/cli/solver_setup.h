// The way to the solver for the commands that ask it (--pattern, --tune): the design form's
// runner when it gives one, else nec2c processes, --jobs of them at once.
#pragma once

#include <memory>

#include "cli/arguments.h"
#include "cli/command_runs.h"
#include "export/solver/noise_figures.h"
#include "export/solver/solver_runner.h"

namespace cli {

// --jobs: a whole number of at least 1; the machine's processors when not given.
int jobsOption(const Arguments& arguments);

// --sky-temperature, --earth-temperature and --elevation; refused without --pattern.
exports::NoiseSettings noiseOptions(const Arguments& arguments);

class SolverSetup {
 public:
  SolverSetup(const SolverSetup&) = delete;
  SolverSetup& operator=(const SolverSetup&) = delete;
  // The progress line, if one was shown, erased.
  ~SolverSetup();
  // Refused (CommandError) where no solver can run: no nec2c along PATH (or beside the program
  // on Windows), and in the design form when it gives no runner.
  SolverSetup(const Arguments& arguments, const CommandContext& context);
  exports::SolverRunner& runner() { return *runner_; }
  // How many runs go at once.
  int jobs() const { return jobs_; }

 private:
  int jobs_ = 1;
  std::size_t progressWidth_ = 0;  // of the progress line on standard error, 0 when none is shown
  std::unique_ptr<exports::SolverRunner> own_;
  exports::SolverRunner* runner_ = nullptr;
};

}  // namespace cli
