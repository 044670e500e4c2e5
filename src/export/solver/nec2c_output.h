// What the NEC-2 solver nec2c writes for the program's deck, read back: the two pattern cuts at
// the centre frequency, the feed impedance, and the gains forward, back and over the rear half of
// both cuts at each frequency of the sweep.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "export/solver/noise_figures.h"
#include "model/yagi/sky_noise.h"

namespace exports {

// One pattern cut: the total power gain at each whole degree of the swept angle, forward first.
struct PatternCut {
  std::vector<float> gainDbi;  // index = degrees from forward, counter-clockwise seen from above or the side
};

struct RadiationPattern {
  PatternCut ePlane;  // the elements' plane (XY cut, phi swept)
  PatternCut hPlane;  // the plane across the elements (XZ cut, theta swept)
  float forwardGainDbi = 0;
  float ePlaneWidthDeg = 0;  // between the -3 dB points around forward, to 0.1 degree
  float hPlaneWidthDeg = 0;
  float frontToBackDb = 0;   // forward against straight back (180 degrees)
  float frontToRearDb = 0;   // forward against the strongest lobe from 90 to 270 degrees, in either cut
  yagi::SphereGains sphere;  // the whole sphere when the output has it, else empty
};

struct FeedImpedance {
  float realOhm = 0;
  float imaginaryOhm = 0;
};

// The line the feed is matched to: the folded dipole raises the driven element's impedance four
// times, the 4:1 balun brings it back down, so the coaxial cable sees the impedance the solver
// gives for the straight driven element.
inline constexpr double feedLineImpedanceOhm = 50;

struct SweepPoint {
  double frequencyMhz = 0;
  float gainDbi = 0;
  float frontToBackDb = 0;
  FeedImpedance feed;
  float swr = 0;
  float frontToRearDb = 0;
};

// The solver's verdict on a design.
struct SolverResult {
  double centreFrequencyMhz = 0;
  RadiationPattern pattern;           // at the centre frequency
  FeedImpedance feed;                 // at the centre frequency
  float swr = 0;                      // on feedLineImpedanceOhm
  std::vector<SweepPoint> sweep;      // by increasing frequency, the centre among them
  std::optional<NoiseFigures> noise;  // from the whole sphere, when the command asks for it
};

// One frequency of nec2c's output, in the output's order.
struct Nec2cFrequency {
  struct PatternRow {
    float thetaDeg;
    float phiDeg;
    float totalGainDbi;
  };
  double frequencyMhz = 0;  // as nec2c prints it, to five digits
  std::optional<FeedImpedance> feed;
  std::vector<std::vector<PatternRow>> patterns;
};

// Every frequency block of a nec2c output file.
std::vector<Nec2cFrequency> readNec2cFrequencies(std::string_view output);

// The verdict from nec2c's frequencies, which must be the deck's `requestedMhz` in its order: the
// first with the XY and XZ cuts of 360 degrees, every one with its gains at theta 90 and phi 0
// and 180 and at every whole degree of the rear half (90 to 270 degrees off forward) of both
// cuts. Nothing when the output lacks any of it.
std::optional<SolverResult> solverResultOf(const std::vector<Nec2cFrequency>& frequencies,
                                           std::span<const double> requestedMhz);

// The two cuts of the centre frequency, with their widths and the front-to-back ratio, and the
// whole sphere when its pattern follows them; nothing when the frequency lacks either cut.
std::optional<RadiationPattern> centrePatternOf(const Nec2cFrequency& centre);

// How far below forward the strongest lobe beyond the main lobe lies, in dB (0 with none).
float strongestSideLobeDb(const PatternCut& cut);

// Width between the -3 dB points around forward, interpolated linearly between whole degrees.
float beamWidthDeg(const PatternCut& cut);

// The standing-wave ratio of an impedance on feedLineImpedanceOhm.
float standingWaveRatioOf(FeedImpedance feed);

}  // namespace exports
