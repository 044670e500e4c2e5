// The array of two or four Yagis (yagoplan stack): its geometry and harness as JSON, CSV and a
// French text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/solver/array_solver.h"
#include "model/yagi/design.h"
#include "model/yagi/stacking.h"
#include "model/yagi/workshop.h"

namespace exports {

struct StackedArray {
  yagi::YagiDesign design;
  yagi::StackInputs inputs;
  yagi::Harness harness;
  std::optional<ArraySolver> solver;
  std::vector<std::string> warnings;  // CP437: the design's, the cable's
  yagi::Workshop workshop;            // each Yagi's, all cut by the same plan
};

// A length of line the harness takes: `count` of `lengthMm` each.
struct HarnessCable {
  bool airLine = false;  // the divider, a quarter wave in air; the feed lines otherwise
  int count = 0;
  float lengthMm = 0;
  float impedanceOhm = 0;
  float velocityFactor = 1;
};

// The feed lines, then the divider.
std::vector<HarnessCable> harnessCablesOf(const StackedArray& array);

// "1 quart d'onde", "9 quarts d'onde" in the language in use (CP437).
std::string quarterWavesText(int quarterWaves);

// The layout as --layout names it.
const char* layoutNameOf(yagi::StackLayout layout);
// Whether the layout uses each distance.
bool usesHorizontalDistance(yagi::StackLayout layout);
bool usesVerticalDistance(yagi::StackLayout layout);

// The array's warnings in the language in use (CP437): each French one said again from its
// pattern where it is the design's or the cable's.
std::vector<std::string> translatedWarningsOf(const StackedArray& array);

std::string writeStackJson(const StackedArray& array, const std::string& yagiJson);
// One row per antenna: its position, its line and the warnings joined by " ; ".
std::string writeStackCsv(const StackedArray& array);
std::string writeStackText(const StackedArray& array);

}  // namespace exports
