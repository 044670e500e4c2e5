// The radiation pattern of a design from the NEC-2 solver nec2c: the deck run in a private
// folder, the two pattern cuts read back from its output, and the figures drawn beside them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One pattern cut: the total power gain at each whole degree of the swept angle, forward first.
struct PatternCut {
  std::vector<float> gainDbi;  // index = degrees from forward, counter-clockwise seen from above or the side
};

struct RadiationPattern {
  PatternCut ePlane;  // the elements' plane (XY cut, phi swept)
  PatternCut hPlane;  // the plane across the elements (XZ cut, theta swept)
  float forwardGainDbi = 0;
  float ePlaneWidthDeg = 0;  // between the -3 dB points around forward
  float hPlaneWidthDeg = 0;
  float frontToBackDb = 0;
};

// The two cuts of a nec2c output file of the program's deck (XY cut first, then XZ), or nothing
// when either is missing or incomplete.
std::optional<RadiationPattern> readNec2cOutput(std::string_view output);

// Width between the -3 dB points around forward, interpolated linearly between whole degrees.
float beamWidthDeg(const PatternCut& cut);

// The nec2c program found along PATH, if any.
std::optional<std::string> findNec2c();

// Runs the deck through nec2c in a temporary folder removed afterwards. Throws
// std::runtime_error with a French message (UTF-8) when the solver fails.
RadiationPattern solvePattern(const std::string& nec2cPath, const std::string& deck);

}  // namespace app
