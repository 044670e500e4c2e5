// The array of two or four Yagis (yagoplan stack): its geometry and harness as JSON, CSV and a
// French text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/yagi/design.h"
#include "model/yagi/stacking.h"

namespace exports {

// The solver's figures of the array: its gain and the single Yagi's, its beam widths and
// strongest side lobe, and the scan of the distance.
struct ArrayScanPoint {
  float distanceMm = 0;   // the scanned distance (horizontal or vertical)
  bool vertical = false;  // which distance the point scans
  float gainDbi = 0;
  float sideLobeDb = 0;  // below the main lobe
};

struct ArraySolver {
  float gainDbi = 0;
  float singleGainDbi = 0;
  float beamWidthEDeg = 0;
  float beamWidthHDeg = 0;
  float sideLobeDb = 0;
  std::vector<ArrayScanPoint> scan;
  float stackingGainDb() const { return gainDbi - singleGainDbi; }
};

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
