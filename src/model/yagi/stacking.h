// Two or four identical Yagis fed in phase: where each stands, and the harness that feeds them
// (equal lines of an odd number of quarter waves to a quarter-wave air divider at the centre).
#pragma once

#include <vector>

namespace yagi {

// The elements horizontal: two side by side along the elements' axis, two one above the other,
// four in a square.
enum class StackLayout { horizontal, vertical, square };

struct StackInputs {
  int count = 2;
  StackLayout layout = StackLayout::horizontal;
  float distanceHorizontalMm = 0;  // between booms, along the elements' axis
  float distanceVerticalMm = 0;    // between booms, one above the other
  int lineImpedanceOhm = 50;       // of the feed lines
  float velocityFactor = 0.66f;    // of the feed lines
  float dividerInnerMm = 12;       // the divider's round inner conductor
};

// The system impedance the divider matches the lines to.
inline constexpr double systemImpedanceOhm = 50;
// The impedance of a coaxial air line per neper of the ratio of its diameters: the wave
// impedance of free space over 2 pi.
inline constexpr double airLineOhmPerNeper = 376.730313 / (2 * 3.141592653589793);
// A square outer conductor of inside side S acts as a round one of diameter 1.0787 S.
inline constexpr double squareOuterEquivalentDiameter = 1.0787;

// Where a Yagi's boom stands across the array, from its centre (y along the elements, z up).
struct StackPosition {
  float yMm = 0;
  float zMm = 0;
};
// The booms' positions, in the order the harness and the solver number them.
std::vector<StackPosition> stackPositionsOf(const StackInputs& inputs);

struct Harness {
  float reachMm = 0;         // from a boom's feed point to the array's centre
  int lineQuarterWaves = 0;  // odd
  float lineLengthMm = 0;    // each line, in the cable
  float dividerImpedanceOhm = 0;
  float dividerLengthMm = 0;  // a quarter wave in air
  float dividerInnerMm = 0;
  float dividerRoundOuterMm = 0;   // inside diameter of a round outer tube
  float dividerSquareOuterMm = 0;  // inside side of a square one
};

// The harness at the design's frequency: each line the shortest odd number of quarter waves in
// the cable that reaches the centre; the divider sqrt(50 x Z_line / count) ohms.
Harness computeHarness(const StackInputs& inputs, float frequencyMhz);

}  // namespace yagi
