// The array of two or four Yagis (yagoplan stack): its geometry and harness as JSON, CSV and a
// French text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/solver/array_solver.h"
#include "model/yagi/design.h"
#include "model/yagi/stacking.h"

namespace exports {

struct StackedArray {
  yagi::YagiDesign design;
  yagi::StackInputs inputs;
  yagi::Harness harness;
  std::optional<ArraySolver> solver;
};

// The layout as --layout names it.
const char* layoutNameOf(yagi::StackLayout layout);
// Whether the layout uses each distance.
bool usesHorizontalDistance(yagi::StackLayout layout);
bool usesVerticalDistance(yagi::StackLayout layout);

std::string writeStackJson(const StackedArray& array, const std::string& yagiJson);
// One row per antenna: its position and its line.
std::string writeStackCsv(const StackedArray& array);
std::string writeStackText(const StackedArray& array);

}  // namespace exports
