// The solver's verdict on an array of Yagis: its gain and the single Yagi's, its beam widths and
// strongest side lobe, and a scan of the distance; every run at once.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "export/solver/nec2c_output.h"
#include "export/solver/solver_runner.h"
#include "model/yagi/design.h"
#include "model/yagi/stacking.h"

namespace exports {

struct ArrayScanPoint {
  float distanceMm = 0;   // the distance scanned, horizontal or vertical
  bool vertical = false;  // which one
  float gainDbi = 0;
  float sideLobeDb = 0;  // below the main lobe
};

struct ArraySolver {
  float gainDbi = 0;
  float singleGainDbi = 0;
  float beamWidthEDeg = 0;
  float beamWidthHDeg = 0;
  float sideLobeDb = 0;
  std::vector<ArrayScanPoint> scan;         // by plane, then by distance
  RadiationPattern pattern;                 // the array's two cuts and its whole sphere
  yagi::SphereGains singleSphere;           // the single Yagi's whole sphere
  std::optional<NoiseFigures> noise;        // the array's, when the command asks for it
  std::optional<NoiseFigures> singleNoise;  // the single Yagi's
  // The array's gain over one Yagi, to 0.01 dB as the gains are given.
  float stackingGainDb() const {
    return static_cast<float>(std::round((double(gainDbi) - double(singleGainDbi)) * 100) / 100);
  }
};

// The scan: from scanFirstFactor to scanLastFactor times the chosen distance, scanPoints of them.
inline constexpr double scanFirstFactor = 0.6;
inline constexpr double scanLastFactor = 1.4;
inline constexpr int scanPoints = 9;

// Throws std::runtime_error (French, UTF-8) when the solver's outputs lack what the decks ask.
ArraySolver solveArray(SolverRunner& runner, const yagi::YagiDesign& design, const yagi::StackInputs& inputs);

}  // namespace exports
