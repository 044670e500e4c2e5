/*
 * Lays out the booms of a two- or four-Yagi array and sizes its feed harness. computeHarness takes
 * a boom's distance from the centre, from stackPositionsOf, to cut equal lines and a divider.
 * arrayInputImpedanceOhm carries one antenna's impedance back through those lines and that divider
 * to the array's input.
 */
#include "model/yagi/stacking.h"

#include <cmath>

#include "model/units.h"

namespace yagi {

std::vector<StackPosition> stackPositionsOf(const StackInputs& in) {
  const float halfY = static_cast<float>(double(in.distanceHorizontalMm) / 2);
  const float halfZ = static_cast<float>(double(in.distanceVerticalMm) / 2);
  switch (in.layout) {
    case StackLayout::horizontal: return {{-halfY, 0}, {halfY, 0}};
    case StackLayout::vertical: return {{0, -halfZ}, {0, halfZ}};
    case StackLayout::square: break;
  }
  // Square layout: the lower pair first, then the upper, each from −y to +y, so back() is the
  // upper +y corner.
  return {{-halfY, -halfZ}, {halfY, -halfZ}, {-halfY, halfZ}, {halfY, halfZ}};
}

namespace {

// A load seen through a lossless line of `impedanceOhm`, `lengthWl` wavelengths long.
std::complex<double> throughLine(std::complex<double> loadOhm, double impedanceOhm, double lengthWl) {
  // Using cos and sin instead of tan lets a quarter-wave line (c = 0) give Z0² / Z_load with no
  // infinite tangent. For example, 50 Ω through a quarter wave of 35.36 Ω becomes 25 Ω.
  const double angle = 2 * 3.141592653589793 * lengthWl;
  const std::complex<double> j(0, 1);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return impedanceOhm * (loadOhm * c + j * impedanceOhm * s) / (impedanceOhm * c + j * loadOhm * s);
}

}  // namespace

int oddQuarterWavesFor(double quarterWaves) {
  if (!(quarterWaves > 1)) return 1;
  // For example, 3.2 gives 2 × ceil(1.1) + 1 = 5, while exactly 3 stays 3.
  return 2 * static_cast<int>(std::ceil((quarterWaves - 1) / 2)) + 1;
}

Harness computeHarness(const StackInputs& in, float frequencyMhz) {
  Harness h;
  // Every layout puts each boom at the same distance from the centre, so the last position alone
  // gives the reach.
  const StackPosition corner = stackPositionsOf(in).back();
  h.reachMm = static_cast<float>(std::hypot(double(corner.yMm), double(corner.zMm)));
  const double quarterWaveMm = double(model::wavelengthMmOf(frequencyMhz)) / 4;
  const double cableQuarterWaveMm = quarterWaveMm * double(in.velocityFactor);
  h.lineQuarterWaves = oddQuarterWavesFor(double(h.reachMm) * lineSlackFactor / cableQuarterWaveMm);
  h.lineLengthMm = static_cast<float>(h.lineQuarterWaves * cableQuarterWaveMm);
  const double dividerOhm = in.lineImpedanceOhm / std::sqrt(double(in.count));
  h.dividerImpedanceOhm = static_cast<float>(dividerOhm);
  h.dividerLengthMm = static_cast<float>(quarterWaveMm);
  h.dividerInnerMm = in.dividerInnerMm;
  // Outer over inner diameter is e^(Z / 59.96). For two 50 Ω lines, Z = 35.36 Ω and the ratio is ≈
  // 1.80, so a 12 mm inner conductor needs a 21.6 mm round bore or a 20.1 mm square one.
  const double ratio = std::exp(dividerOhm / airLineOhmPerNeper);
  h.dividerRoundOuterMm = static_cast<float>(double(in.dividerInnerMm) * ratio);
  h.dividerSquareOuterMm = static_cast<float>(double(in.dividerInnerMm) * ratio / squareOuterEquivalentDiameter);
  return h;
}

std::complex<double> arrayInputImpedanceOhm(const Harness& h, const StackInputs& in, float frequencyMhz,
                                            std::complex<double> antennaOhm) {
  const double cableWavelengthMm = double(model::wavelengthMmOf(frequencyMhz)) * double(in.velocityFactor);
  const std::complex<double> atDivider =
      throughLine(antennaOhm, in.lineImpedanceOhm, double(h.lineLengthMm) / cableWavelengthMm) / double(in.count);
  return throughLine(atDivider, h.dividerImpedanceOhm,
                     double(h.dividerLengthMm) / double(model::wavelengthMmOf(frequencyMhz)));
}

}  // namespace yagi
