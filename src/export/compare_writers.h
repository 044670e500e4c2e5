// The comparison of element counts (yagoplan compare): each count's design or its refusal, as
// JSON, CSV and a text table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/solver/noise_figures.h"
#include "model/yagi/design.h"

namespace exports {

// What the solver says of one count: its gain, front-to-back ratio, the feed's impedance and
// standing-wave ratio at the centre, and the worst ratio of the sweep.
struct ComparedSolver {
  float gainDbi = 0;
  float frontToBackDb = 0;
  float feedResistanceOhm = 0;
  float feedReactanceOhm = 0;
  float swr = 0;
  float worstSwr = 0;
  std::optional<NoiseFigures> noise;
};

// One element count: its design, or why the yagi command refuses it.
struct ComparedCount {
  int elementCount = 0;
  std::optional<yagi::YagiDesign> design;
  std::string refusal;            // UTF-8, French: the data files' message
  std::string refusalCode;        // the reason's name beside it in the data files ("tooManyElements")
  std::string translatedRefusal;  // UTF-8, in the language in use: the text and the drawing
  std::optional<ComparedSolver> solver;
};

// The counts' warnings in the language in use (CP437), each once with the counts it concerns:
// "... (éléments 2 à 6, 9)".
std::vector<std::string> comparisonWarnings(const std::vector<ComparedCount>& counts);

// {"frequencyMhz": ..., "designs": [...]}: each count with the yagi JSON's keys and values.
std::string writeComparisonJson(float frequencyMhz, const std::vector<ComparedCount>& counts);

// A header, then a row per count: a refused count has its refusal in the `refusal` column, a
// design its warnings joined by " ; " in the last one.
std::string writeComparisonCsv(const std::vector<ComparedCount>& counts);

// A French table for a terminal (UTF-8).
std::string writeComparisonText(const yagi::YagiInputs& inputs, const std::vector<ComparedCount>& counts);

}  // namespace exports
