/*
 * Derives the folded dipole's dimensions from the centre frequency: the wavelength, an overall
 * length of 0.473 wavelength and a branch spacing of 0.02 to 0.1 wavelength, each in millimetres
 * and inches.
 */
#include "feed/folded_dipole_design.h"

#include "feed/feed_common.h"

namespace feed {

namespace {
// These are float literals widened to double, so each factor keeps the float's rounding of its
// decimal value.
constexpr double overallLengthWl = double(0.473f);
constexpr double smallestSpacingWl = double(0.02f);
constexpr double largestSpacingWl = double(0.1f);
constexpr double mmPerInch = double(25.4f);
constexpr double inchPerM = double(39.37f);
}  // namespace

FoldedDipoleResult computeFoldedDipole(float centreFrequencyMhz) {
  FoldedDipoleResult r{};
  r.wavelengthM = computeWavelengthM(centreFrequencyMhz);
  // Every printed value comes from the stored wavelength in one double expression.
  const double wavelengthMm = double(r.wavelengthM) * 1000.0;
  r.wavelengthMm = static_cast<float>(wavelengthMm);
  r.wavelengthIn = static_cast<float>(double(r.wavelengthM) * inchPerM);
  // For example, at 1296 MHz: 231.32 mm × 0.473 = 109.4 mm, and / 25.4 = 4.31 in; the spacing runs
  // from 4.63 to 23.13 mm.
  r.overallLengthMm = static_cast<float>(wavelengthMm * overallLengthWl);
  r.overallLengthIn = static_cast<float>(wavelengthMm * overallLengthWl / mmPerInch);
  r.smallestSpacingMm = static_cast<float>(wavelengthMm * smallestSpacingWl);
  r.largestSpacingMm = static_cast<float>(wavelengthMm * largestSpacingWl);
  r.smallestSpacingIn = static_cast<float>(wavelengthMm * smallestSpacingWl / mmPerInch);
  r.largestSpacingIn = static_cast<float>(wavelengthMm * largestSpacingWl / mmPerInch);
  return r;
}

}  // namespace feed
