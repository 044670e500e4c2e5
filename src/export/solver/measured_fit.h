// A measured sweep set against the solver's prediction for the same design: the driven element's
// length error that best explains the measurement, and the curves side by side. The measurement
// stands for the model's feed impedance (folded dipole and 4:1 balun on the 50 ohm side), brought
// back from the end of a lossless line where one is given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/solver/solver_runner.h"
#include "model/touchstone/touchstone_reader.h"
#include "model/yagi/design.h"

namespace exports {

// The measuring line between the antenna and the analyser.
struct MeasuringLine {
  double lengthM = 0;
  double velocityFactor = 0.66;
  double impedanceOhm = 50;
};

// The share of the centre frequency on each side within which the fit uses the measured points.
inline constexpr double fitWindowFraction = 0.05;
inline constexpr int fewestFitPoints = 3;
// Above this RMS of |S11 measured - S11 predicted|, the driven element alone does not explain it.
inline constexpr double unexplainedResidual = 0.1;

struct MeasuredPoint {
  double frequencyMhz = 0;
  std::optional<double> swr;           // measured, at the feed point, on 50 ohms
  std::optional<double> predictedSwr;  // the solver's, for the design as it is
};

struct MeasuredComparison {
  int pointCount = 0;  // of the whole file
  double frequencyStartMhz = 0;
  double frequencyStopMhz = 0;
  std::optional<double> minimumSwr;
  double minimumSwrMhz = 0;
  std::optional<double> swrAtCentre;
  double drivenCorrectionMm = 0;  // signed: negative means shorten
  double fitResidual = 0;
  std::vector<MeasuredPoint> sweep;  // the points within the fit's window
  int runs = 0;                      // the solver's runs the fit took
};

// Why the sweep cannot be fitted to the design (French, CP437): it does not reach the centre, or
// has fewer than fewestFitPoints within the window; nothing when it can.
std::optional<std::string> measurementCoverageRefusal(const yagi::YagiDesign& design,
                                                      const touchstone::MeasuredSweep& sweep);

// Throws std::runtime_error (French, UTF-8) when the solver's outputs lack the feed impedances.
MeasuredComparison compareMeasurement(SolverRunner& runner, const yagi::YagiDesign& design,
                                      const touchstone::MeasuredSweep& sweep, const MeasuringLine& line, int runs);

// The advice in the language in use (CP437): "raccourcir l'élément rayonnant de 4.0 mm (2.0 mm de chaque côté)".
std::string drivenCorrectionAdvice(double correctionMm);

// The frequencies of the predicted reflection: at least 21 at even steps over the band, the centre
// among them.
std::vector<double> predictionFrequenciesMhz(double centreMhz, double fromMhz, double toMhz);

// The design's feed impedance at those frequencies, one run per share of them (`runs` at most).
struct PredictedPoint {
  double frequencyMhz = 0;
  double resistanceOhm = 0;
  double reactanceOhm = 0;
};
std::vector<PredictedPoint> predictFeedImpedances(SolverRunner& runner, const yagi::YagiDesign& design,
                                                  const std::vector<double>& frequenciesMhz, int runs,
                                                  std::optional<float> drivenWireMm = std::nullopt);

// The predicted S11 against 50 ohms as a Touchstone 1 file, "# Hz S RI R 50".
std::string writePredictedTouchstone(const yagi::YagiDesign& design, const std::vector<PredictedPoint>& points);

}  // namespace exports
