/*
 * Computes the physical length of a half-wave coaxial loop, the wavelength halved and scaled by
 * the cable's velocity factor, and builds the warning shown for a low factor.
 */
#include "model/feed/coax_balun_design.h"

#include "model/number_format.h"
#include "model/units.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace feed {

BalunResult computeBalunLength(float centreFrequencyMhz, float velocityFactor) {
  const float wavelengthM = model::wavelengthMOf(centreFrequencyMhz);
  const double cableHalfWaveM = double(wavelengthM) / 2.0 * double(velocityFactor);
  return BalunResult{static_cast<float>(cableHalfWaveM * 1000.0),
                     static_cast<float>(cableHalfWaveM * double(model::inchPerM))};
}

std::string_view lowVelocityFactorPattern() {
  return N_(
      "coefficient de vélocité bas ({}) : les câbles coaxiaux courants vont de 0.66 à 0.9 ; vérifiez celui "
      "de votre câble.");
}

std::string lowVelocityFactorWarning(float velocityFactor, std::string_view pattern) {
  // A factor equal to lowVelocityFactor still warns; any factor above it gives an empty string.
  if (velocityFactor > lowVelocityFactor) return {};
  return text::filledMessage(pattern, {model::formatNumberForText(velocityFactor)});
}

}  // namespace feed
