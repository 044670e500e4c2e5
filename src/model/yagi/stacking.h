// Two or four identical Yagis fed in phase: where each stands, and the harness that feeds them
// (equal lines of an odd number of quarter waves to a quarter-wave air divider at the centre).
#pragma once

#include <complex>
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
// Each line at least this much longer than the straight reach, for connectors and routing.
inline constexpr double lineSlackFactor = 1.05;
// Distances between booms beyond this many wavelengths are no array.
inline constexpr double farthestDistanceWl = 100;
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
  float reachMm = 0;         // straight, from a boom's feed point to the array's centre
  int lineQuarterWaves = 0;  // odd
  float lineLengthMm = 0;    // each line, in the cable
  float dividerImpedanceOhm = 0;
  float dividerLengthMm = 0;  // a quarter wave in air
  float dividerInnerMm = 0;
  float dividerRoundOuterMm = 0;   // inside diameter of a round outer tube
  float dividerSquareOuterMm = 0;  // inside side of a square one
};

// The harness at the design's frequency: each line the shortest odd number of quarter waves in
// the cable at least 5 % longer than the reach. Each 50-ohm antenna seen through its line is
// Z_line^2 / 50 at the divider, `count` of them in parallel Z_line^2 / (50 x count), so the
// quarter-wave divider to 50 ohms is Z_line / sqrt(count) ohms.
Harness computeHarness(const StackInputs& inputs, float frequencyMhz);

// The shortest odd whole number at least `quarterWaves` (1 at least).
int oddQuarterWavesFor(double quarterWaves);

// The impedance at the divider's input: each antenna's `antennaOhm` through its lossless line,
// the lines in parallel, then through the divider.
std::complex<double> arrayInputImpedanceOhm(const Harness& harness, const StackInputs& inputs, float frequencyMhz,
                                            std::complex<double> antennaOhm);

}  // namespace yagi
