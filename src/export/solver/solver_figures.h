// The figures that follow from the solver's verdict on a design, beside the estimate's own.
#pragma once

#include <cmath>

#include "export/solver/nec2c_output.h"
#include "model/yagi/design.h"

namespace exports {

struct SolverFigures {
  float gainDbd = 0;               // the solver's gain over a half-wave dipole, to 0.01 dB
  float stackingHorizontalMm = 0;  // the stacking distances from the solver's beam widths
  float stackingVerticalMm = 0;
};

inline SolverFigures solverFiguresOf(const yagi::YagiDesign& design, const SolverResult& solver) {
  const auto millimetres = [&](float widthDeg) {
    return static_cast<float>(double(yagi::stackingDistanceM(design.wavelengthM, widthDeg)) * 1000.0);
  };
  SolverFigures f;
  f.gainDbd = static_cast<float>(
      std::round((double(solver.pattern.forwardGainDbi) - yagi::halfWaveDipoleGainDbi) * 100.0) / 100.0);
  f.stackingHorizontalMm = millimetres(solver.pattern.ePlaneWidthDeg);
  f.stackingVerticalMm = millimetres(solver.pattern.hPlaneWidthDeg);
  return f;
}

}  // namespace exports
