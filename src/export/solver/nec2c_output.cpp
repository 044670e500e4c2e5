#include "export/solver/nec2c_output.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>

namespace exports {

namespace {

constexpr int degreesPerTurn = 360;
constexpr std::string_view frequencyMark = "FREQUENCY :";
constexpr std::string_view inputMark = "ANTENNA INPUT PARAMETERS";
constexpr std::string_view patternMark = "RADIATION PATTERNS";
constexpr int inputHeaderLines = 2;    // two lines of column titles
constexpr int patternHeaderLines = 4;  // an empty line, then three lines of column titles
constexpr int impedanceColumn = 6;     // tag, segment, voltage (2), current (2), impedance (2)...
constexpr float halfPowerDb = 3;
constexpr double matchingFraction = 1e-4;  // nec2c prints frequencies to five digits

// The output's lines one by one, each without its line end (LF, or CR LF as on Windows).
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  bool next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

 private:
  std::string_view rest_;
};

// The first numbers of a line, in nec2c's notation (the program keeps LC_NUMERIC at "C"): false
// when the line holds fewer.
bool readNumbers(std::string_view line, std::span<double> values) {
  const std::string text(line);
  const char* at = text.c_str();
  for (double& value : values) {
    char* end = nullptr;
    value = std::strtod(at, &end);
    if (end == at) return false;
    at = end;
  }
  return true;
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \r") == std::string_view::npos; }

float roundedTo(double value, double step) { return static_cast<float>(std::round(value / step) * step); }

std::optional<float> gainAt(const Nec2cFrequency& f, float thetaDeg, float phiDeg) {
  for (const auto& pattern : f.patterns)
    for (const auto& row : pattern)
      if (std::abs(row.thetaDeg - thetaDeg) < 0.01f && std::abs(row.phiDeg - phiDeg) < 0.01f) return row.totalGainDbi;
  return std::nullopt;
}

// The strongest gain over the rear half (x <= 0) of the XY and XZ planes, when the frequency's
// patterns hold every whole degree of both halves, from 90 to 270 degrees off forward.
std::optional<float> strongestRearGainDbi(const Nec2cFrequency& f) {
  constexpr double inPlane = 1e-6;
  constexpr int rearDegrees = degreesPerTurn / 2 + 1;
  std::vector<bool> seen(2 * rearDegrees, false);
  float strongest = -std::numeric_limits<float>::infinity();
  for (const auto& pattern : f.patterns) {
    for (const auto& row : pattern) {
      const double theta = double(row.thetaDeg) * std::numbers::pi / 180;
      const double phi = double(row.phiDeg) * std::numbers::pi / 180;
      const double x = std::sin(theta) * std::cos(phi);
      const double y = std::sin(theta) * std::sin(phi);
      const double z = std::cos(theta);
      // The angle off forward in the XY plane (z = 0), then in the XZ plane (y = 0).
      const std::pair<bool, double> planes[] = {{std::abs(z) < inPlane, std::atan2(y, x)},
                                                {std::abs(y) < inPlane, std::atan2(z, x)}};
      for (std::size_t plane = 0; plane < 2; ++plane) {
        if (!planes[plane].first) continue;
        const long degree =
            (std::lround(planes[plane].second * 180 / std::numbers::pi) + degreesPerTurn) % degreesPerTurn;
        if (degree < degreesPerTurn / 4 || degree > 3 * degreesPerTurn / 4) continue;
        seen[plane * rearDegrees + static_cast<std::size_t>(degree - degreesPerTurn / 4)] = true;
        strongest = std::max(strongest, row.totalGainDbi);
      }
    }
  }
  for (bool s : seen)
    if (!s) return std::nullopt;
  return strongest;
}

// A cut of 360 rows at whole degrees of the swept angle, counted from `forwardDeg`.
std::optional<PatternCut> cutOf(const std::vector<Nec2cFrequency::PatternRow>& rows, bool sweepsPhi, int forwardDeg) {
  if (rows.size() != std::size_t(degreesPerTurn)) return std::nullopt;
  PatternCut cut;
  cut.gainDbi.assign(degreesPerTurn, 0);
  std::vector<bool> seen(degreesPerTurn, false);
  for (const auto& row : rows) {
    const long angle = std::lround(sweepsPhi ? row.phiDeg : row.thetaDeg);
    const auto index =
        static_cast<std::size_t>(((angle - forwardDeg) % degreesPerTurn + degreesPerTurn) % degreesPerTurn);
    cut.gainDbi[index] = row.totalGainDbi;
    seen[index] = true;
  }
  for (bool s : seen)
    if (!s) return std::nullopt;
  return cut;
}

// The whole sphere at a whole step of degrees, as power ratios, from rows that sweep theta within
// each phi as nec2c writes them: the whole sphere (theta 0 to 180, phi 0 to 360 less a step), or
// its quarter above the XY plane on the +y side (theta 0 to 90, phi 0 to 180) mirrored about both
// planes. Empty when the rows are neither.
yagi::SphereGains sphereOf(const std::vector<Nec2cFrequency::PatternRow>& rows) {
  if (rows.size() < 2) return {};
  yagi::SphereGains sphere;
  sphere.stepDeg = static_cast<int>(std::lround(rows[1].thetaDeg - rows[0].thetaDeg));
  if (sphere.stepDeg <= 0 || 180 % sphere.stepDeg != 0) return {};
  const auto step = static_cast<std::size_t>(sphere.stepDeg);
  const std::size_t thetaCount = static_cast<std::size_t>(sphere.thetaCount());
  const std::size_t phiCount = static_cast<std::size_t>(sphere.phiCount());
  const std::size_t quarterThetas = 90 / step + 1, quarterPhis = 180 / step + 1;
  const bool quarter = 90 % step == 0 && rows.size() == quarterThetas * quarterPhis;
  if (!quarter && rows.size() != thetaCount * phiCount) return {};
  const std::size_t rowThetas = quarter ? quarterThetas : thetaCount;
  sphere.gain.assign(thetaCount * phiCount, 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t theta = i % rowThetas, phi = i / rowThetas;
    if (std::abs(double(rows[i].thetaDeg) - double(theta * step)) > 0.01 ||
        std::abs(double(rows[i].phiDeg) - double(phi * step)) > 0.01)
      return {};
    const double gain = std::pow(10.0, double(rows[i].totalGainDbi) / 10);
    if (!quarter) {
      sphere.gain[theta * phiCount + phi] = gain;
      continue;
    }
    for (const std::size_t t : {theta, thetaCount - 1 - theta})
      for (const std::size_t p : {phi, (phiCount - phi) % phiCount}) sphere.gain[t * phiCount + p] = gain;
  }
  return sphere;
}

}  // namespace

std::vector<Nec2cFrequency> readNec2cFrequencies(std::string_view output) {
  Lines lines(output);
  std::vector<Nec2cFrequency> frequencies;
  std::string_view line;
  while (lines.next(line)) {
    if (const std::size_t at = line.find(frequencyMark); at != std::string_view::npos) {
      Nec2cFrequency f;
      double value[1] = {};
      f.frequencyMhz = readNumbers(line.substr(at + frequencyMark.size()), value) ? value[0] : 0;
      frequencies.push_back(f);
      continue;
    }
    if (frequencies.empty()) continue;
    Nec2cFrequency& current = frequencies.back();
    if (line.find(inputMark) != std::string_view::npos && !current.feed) {
      for (int i = 0; i < inputHeaderLines; ++i) lines.next(line);
      if (!lines.next(line)) break;
      double column[impedanceColumn + 2] = {};
      if (readNumbers(line, column))
        current.feed =
            FeedImpedance{static_cast<float>(column[impedanceColumn]), static_cast<float>(column[impedanceColumn + 1])};
      continue;
    }
    if (line.find(patternMark) != std::string_view::npos) {
      for (int i = 0; i < patternHeaderLines; ++i) lines.next(line);
      std::vector<Nec2cFrequency::PatternRow> rows;
      while (lines.next(line) && !isBlank(line)) {
        double column[5] = {};
        if (!readNumbers(line, column)) break;
        rows.push_back({static_cast<float>(column[0]), static_cast<float>(column[1]), static_cast<float>(column[4])});
      }
      current.patterns.push_back(std::move(rows));
    }
  }
  return frequencies;
}

std::optional<RadiationPattern> centrePatternOf(const Nec2cFrequency& centre) {
  if (centre.patterns.size() < 2) return std::nullopt;
  // The XY cut sweeps phi, forward at 0; the XZ cut sweeps theta, forward at 90.
  const auto xy = cutOf(centre.patterns[0], true, 0);
  const auto xz = cutOf(centre.patterns[1], false, 90);
  if (!xy || !xz) return std::nullopt;
  RadiationPattern p;
  p.ePlane = *xy;
  // Theta grows downwards from +z: seen from the side with forward to the right, that is clockwise.
  p.hPlane.gainDbi.assign(degreesPerTurn, 0);
  for (int i = 0; i < degreesPerTurn; ++i)
    p.hPlane.gainDbi[static_cast<std::size_t>(i)] =
        xz->gainDbi[static_cast<std::size_t>((degreesPerTurn - i) % degreesPerTurn)];
  p.forwardGainDbi = p.ePlane.gainDbi[0];
  p.ePlaneWidthDeg = roundedTo(beamWidthDeg(p.ePlane), 0.1);
  p.hPlaneWidthDeg = roundedTo(beamWidthDeg(p.hPlane), 0.1);
  p.frontToBackDb = roundedTo(double(p.ePlane.gainDbi[0]) - double(p.ePlane.gainDbi[degreesPerTurn / 2]), 0.01);
  if (centre.patterns.size() > 2) p.sphere = sphereOf(centre.patterns[2]);
  return p;
}

std::optional<SolverResult> solverResultOf(const std::vector<Nec2cFrequency>& frequencies,
                                           std::span<const double> requestedMhz) {
  if (frequencies.size() != requestedMhz.size() || frequencies.empty()) return std::nullopt;
  const auto pattern = centrePatternOf(frequencies.front());
  if (!pattern) return std::nullopt;
  SolverResult result;
  result.centreFrequencyMhz = requestedMhz.front();
  result.pattern = *pattern;
  RadiationPattern& p = result.pattern;

  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const Nec2cFrequency& f = frequencies[i];
    if (std::abs(f.frequencyMhz - requestedMhz[i]) > matchingFraction * requestedMhz[i] || !f.feed) return std::nullopt;
    const auto forward = gainAt(f, 90, 0);
    const auto back = gainAt(f, 90, 180);
    const auto rear = strongestRearGainDbi(f);
    if (!forward || !back || !rear) return std::nullopt;
    SweepPoint point;
    point.frequencyMhz = requestedMhz[i];
    point.gainDbi = *forward;
    point.frontToBackDb = roundedTo(double(*forward) - double(*back), 0.01);
    point.frontToRearDb = roundedTo(double(*forward) - double(*rear), 0.01);
    point.feed = *f.feed;
    point.swr = standingWaveRatioOf(*f.feed);
    result.sweep.push_back(point);
  }
  result.feed = result.sweep.front().feed;
  result.swr = result.sweep.front().swr;
  p.frontToRearDb = result.sweep.front().frontToRearDb;
  std::sort(result.sweep.begin(), result.sweep.end(),
            [](const SweepPoint& a, const SweepPoint& b) { return a.frequencyMhz < b.frequencyMhz; });
  return result;
}

float beamWidthDeg(const PatternCut& cut) {
  const auto count = static_cast<int>(cut.gainDbi.size());
  if (count == 0) return 0;
  const double peak = cut.gainDbi[0];
  const double half = peak - halfPowerDb;
  double width = 0;
  for (int side = -1; side <= 1; side += 2) {
    double previous = peak;
    for (int step = 1; step < count; ++step) {
      const double current = cut.gainDbi[static_cast<std::size_t>(((side * step) % count + count) % count)];
      if (current < half) {
        width += (step - 1) + (previous - half) / (previous - current);
        break;
      }
      previous = current;
    }
  }
  return static_cast<float>(width);
}

float strongestSideLobeDb(const PatternCut& cut) {
  const auto count = static_cast<int>(cut.gainDbi.size());
  if (count < 3) return 0;
  const auto at = [&](int i) { return double(cut.gainDbi[static_cast<std::size_t>((i % count + count) % count)]); };
  // The main lobe reaches on each side down to the first minimum.
  int right = 1, left = -1;
  while (right < count && at(right + 1) < at(right)) ++right;
  while (-left < count && at(left - 1) < at(left)) --left;
  double strongest = -std::numeric_limits<double>::infinity();
  for (int i = right; i <= count + left; ++i)
    if (at(i) >= at(i - 1) && at(i) >= at(i + 1)) strongest = std::max(strongest, at(i));
  if (!std::isfinite(strongest)) return 0;
  return roundedTo(at(0) - strongest, 0.01);
}

float standingWaveRatioOf(FeedImpedance feed) {
  const std::complex<double> z(feed.realOhm, feed.imaginaryOhm);
  const double reflection = std::abs((z - feedLineImpedanceOhm) / (z + feedLineImpedanceOhm));
  if (!(reflection < 1)) return std::numeric_limits<float>::infinity();
  return roundedTo((1 + reflection) / (1 - reflection), 0.01);
}

}  // namespace exports
