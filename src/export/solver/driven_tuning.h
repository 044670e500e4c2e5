// The driven element tuned by the solver: the length of the model's straight dipole for which the
// feed has no reactance at the centre frequency, found in a few runs of the centre alone, and the
// verdict of the design so tuned.
#pragma once

#include "export/solver/design_solver.h"
#include "export/solver/nec2c_output.h"
#include "export/solver/solver_runner.h"
#include "model/yagi/design.h"

namespace exports {

// The reactance the tuning stops under, in ohms (the deck's coordinates, to the micrometre, keep a
// re-run of the tuned deck well inside 1 ohm).
inline constexpr double tunedReactanceOhm = 0.5;

struct TunedDriven {
  float wireMm = 0;          // the model's straight dipole, tuned
  float drivenLengthMm = 0;  // the folded dipole's cut length, scaled from the method's by the same ratio
  FeedImpedance feed;        // at the centre
  float swr = 0;
  int runs = 0;          // the runs the search took
  SolverResult verdict;  // of the design with the tuned driven element
};

// The method's folded dipole cut length (the folded-dipole calculator's overall length).
float methodDrivenLengthMm(const yagi::YagiDesign& design);

// Throws std::runtime_error (French, UTF-8) when the search does not come within tunedReactanceOhm.
// `verdict` false leaves the tuned design's verdict out (the deck alone is wanted).
TunedDriven tuneDrivenElement(SolverRunner& runner, const yagi::YagiDesign& design, int runs, bool verdict = true);

}  // namespace exports
