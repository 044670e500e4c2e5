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
  return {{-halfY, -halfZ}, {halfY, -halfZ}, {-halfY, halfZ}, {halfY, halfZ}};
}

Harness computeHarness(const StackInputs& in, float frequencyMhz) {
  Harness h;
  const StackPosition corner = stackPositionsOf(in).back();
  h.reachMm = static_cast<float>(std::hypot(double(corner.yMm), double(corner.zMm)));
  const double quarterWaveMm = double(model::wavelengthMmOf(frequencyMhz)) / 4;
  const double cableQuarterWaveMm = quarterWaveMm * double(in.velocityFactor);
  int quarterWaves = 1;
  while (quarterWaves * cableQuarterWaveMm < double(h.reachMm)) quarterWaves += 2;
  h.lineQuarterWaves = quarterWaves;
  h.lineLengthMm = static_cast<float>(quarterWaves * cableQuarterWaveMm);
  const double dividerOhm = std::sqrt(systemImpedanceOhm * in.lineImpedanceOhm / in.count);
  h.dividerImpedanceOhm = static_cast<float>(dividerOhm);
  h.dividerLengthMm = static_cast<float>(quarterWaveMm);
  h.dividerInnerMm = in.dividerInnerMm;
  const double ratio = std::exp(dividerOhm / airLineOhmPerNeper);
  h.dividerRoundOuterMm = static_cast<float>(double(in.dividerInnerMm) * ratio);
  h.dividerSquareOuterMm = static_cast<float>(double(in.dividerInnerMm) * ratio / squareOuterEquivalentDiameter);
  return h;
}

}  // namespace yagi
