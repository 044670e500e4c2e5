#include "model/feed/coax_balun_design.h"

#include "model/units.h"

namespace feed {

BalunResult computeBalunLength(float centreFrequencyMhz, float velocityFactor) {
  const float wavelengthM = model::wavelengthMOf(centreFrequencyMhz);
  const double cableHalfWaveM = double(wavelengthM) / 2.0 * double(velocityFactor);
  return BalunResult{static_cast<float>(cableHalfWaveM * 1000.0),
                     static_cast<float>(cableHalfWaveM * double(model::inchPerM))};
}

}  // namespace feed
