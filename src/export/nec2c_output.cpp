/*
 * Reads the two radiation pattern cuts out of nec2c's text output and derives the figures drawn
 * beside them. readNec2cOutput scans line by line for the pattern title and hands the same stream
 * to readCut at each of the first two titles, so each cut's rows are consumed before the next
 * title is searched for. Each cut is stored with forward at index 0. The XZ cut is then mirrored
 * so that both cuts run the same way round. Forward gain, front-to-back ratio and the beam widths
 * from beamWidthDeg are all read from those arrays.
 */
#include "export/nec2c_output.h"

#include <cmath>
#include <sstream>
#include <string>

namespace exports {

namespace {

constexpr int degreesPerTurn = 360;
constexpr std::string_view patternTitle = "RADIATION PATTERNS";
constexpr int headerLinesAfterTitle = 4;  // empty line, then three lines of column titles
constexpr float halfPowerDb = 3;

// The cut's gains by whole degree of the swept angle, counted from `forwardDeg`.
std::optional<PatternCut> readCut(std::istringstream& lines, int angleColumn, int forwardDeg) {
  std::string line;
  // The title line is already consumed, so this skips the blank line and the column titles; a
  // stream that ends here gives nothing.
  for (int i = 0; i < headerLinesAfterTitle; ++i)
    if (!std::getline(lines, line)) return std::nullopt;
  PatternCut cut;
  cut.gainDbi.assign(degreesPerTurn, 0);
  std::vector<bool> seen(degreesPerTurn, false);
  int rows = 0;
  // Rows run until the end or the first line holding only spaces or carriage returns.
  while (std::getline(lines, line) && line.find_first_not_of(" \r") != std::string::npos) {
    std::istringstream fields(line);
    double column[5] = {};
    // Every row must start with five numbers; the fifth is kept as the gain.
    for (double& value : column)
      if (!(fields >> value)) return std::nullopt;
    const long angle = std::lround(column[angleColumn]);
    // Turns the rounded angle into degrees from forward in 0..359; for example theta 0 with
    // forward at 90 gives (-90 % 360 + 360) % 360 = 270.
    const auto index = static_cast<std::size_t>(((angle - forwardDeg) % degreesPerTurn + degreesPerTurn) % degreesPerTurn);
    cut.gainDbi[index] = static_cast<float>(column[4]);
    seen[index] = true;
    ++rows;
  }
  // Exactly one row per whole degree is required: 361 rows (0 and 360 both listed) or a repeated
  // angle leaving a gap both give nothing.
  if (rows != degreesPerTurn) return std::nullopt;
  for (bool s : seen)
    if (!s) return std::nullopt;
  return cut;
}

}  // namespace

std::optional<RadiationPattern> readNec2cOutput(std::string_view output) {
  std::istringstream lines{std::string(output)};
  std::optional<PatternCut> cuts[2];
  std::string line;
  for (int found = 0; found < 2 && std::getline(lines, line);) {
    if (line.find(patternTitle) == std::string::npos) continue;
    // The XY cut sweeps phi (column 2), forward at 0; the XZ cut sweeps theta (column 1), forward at 90.
    cuts[found] = found == 0 ? readCut(lines, 1, 0) : readCut(lines, 0, 90);
    if (!cuts[found]) return std::nullopt;
    ++found;
  }
  if (!cuts[0] || !cuts[1]) return std::nullopt;
  RadiationPattern pattern;
  pattern.ePlane = *cuts[0];
  // Theta grows downwards from +z: seen from the side with forward to the right, that is clockwise.
  pattern.hPlane.gainDbi.assign(degreesPerTurn, 0);
  // Index i takes the XZ cut's (360 - i) % 360, so 0 stays 0 and 1 takes 359.
  for (int i = 0; i < degreesPerTurn; ++i)
    pattern.hPlane.gainDbi[static_cast<std::size_t>(i)] =
        cuts[1]->gainDbi[static_cast<std::size_t>((degreesPerTurn - i) % degreesPerTurn)];
  pattern.forwardGainDbi = pattern.ePlane.gainDbi[0];
  pattern.ePlaneWidthDeg = beamWidthDeg(pattern.ePlane);
  pattern.hPlaneWidthDeg = beamWidthDeg(pattern.hPlane);
  // Forward gain minus the E-plane gain at index 180, straight behind.
  pattern.frontToBackDb = pattern.ePlane.gainDbi[0] - pattern.ePlane.gainDbi[degreesPerTurn / 2];
  return pattern;
}

float beamWidthDeg(const PatternCut& cut) {
  const auto count = static_cast<int>(cut.gainDbi.size());
  if (count == 0) return 0;
  // Index 0 is taken as the peak; the half-power level is 3 dB under it.
  const double peak = cut.gainDbi[0];
  const double half = peak - halfPowerDb;
  double width = 0;
  for (int side = -1; side <= 1; side += 2) {
    double previous = peak;
    for (int step = 1; step < count; ++step) {
      const double current = cut.gainDbi[static_cast<std::size_t>(((side * step) % count + count) % count)];
      if (current < half) {
        // Whole steps above the level, plus the linear fraction of the last step: peak 10 gives
        // half 7, and previous 7.5 with current 6.5 at step 20 adds 19 + 0.5 / 1 = 19.5. A side
        // that never drops under the level adds nothing.
        width += (step - 1) + (previous - half) / (previous - current);
        break;
      }
      previous = current;
    }
  }
  return static_cast<float>(width);
}

}  // namespace exports
