/*
 * Turns a centre frequency and a velocity factor into the length of a half-wave coaxial balun, in
 * millimetres and inches.
 */
#include "feed/coax_balun_design.h"

#include "feed/feed_common.h"

namespace feed {

namespace {
constexpr double inchPerM = double(39.37f);
}  // namespace

bool isAcceptedVelocityFactor(float velocityFactor) { return velocityFactor > 0 && velocityFactor < 1; }

BalunResult computeBalunLength(float centreFrequencyMhz, float velocityFactor) {
  const float wavelengthM = computeWavelengthM(centreFrequencyMhz);
  // For example, 144 MHz with 0.66 gives 2.0819 m / 2 × 0.66 = 0.6870 m, which is 687.0 mm or
  // 27.05 in.
  const double cableHalfWaveM = double(wavelengthM) / 2.0 * double(velocityFactor);
  return BalunResult{static_cast<float>(cableHalfWaveM * 1000.0),
                     static_cast<float>(cableHalfWaveM * inchPerM)};
}

}  // namespace feed
