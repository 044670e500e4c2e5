// The radiation pattern of a design as the NEC-2 solver nec2c writes it: the two pattern cuts read
// back from its output, with the figures drawn beside them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace exports {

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

}  // namespace exports
