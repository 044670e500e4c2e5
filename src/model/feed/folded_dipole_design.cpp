/*
 * Computes the folded dipole's lengths: the wavelength and overall length come unchanged from
 * computeDipoleLengths, and the branch spacing runs from 0.02 to 0.1 wavelength, each end given in
 * millimetres and in inches.
 */
#include "model/feed/folded_dipole_design.h"

#include "model/feed/dipole_lengths.h"
#include "model/units.h"

namespace feed {

namespace {
// Float literals widened to double, so the spacing factors carry float's rounding into the double
// products.
constexpr double smallestSpacingWl = double(0.02f);
constexpr double largestSpacingWl = double(0.1f);
constexpr double mmPerInch = double(model::mmPerInch);
}  // namespace

FoldedDipoleResult computeFoldedDipole(float centreFrequencyMhz) {
  const DipoleLengths dipole = computeDipoleLengths(centreFrequencyMhz);
  FoldedDipoleResult r{};
  r.wavelengthM = dipole.wavelengthM;
  r.wavelengthMm = dipole.wavelengthMm;
  r.wavelengthIn = dipole.wavelengthIn;
  r.overallLengthMm = dipole.dipoleLengthMm;
  r.overallLengthIn = dipole.dipoleLengthIn;
  // Every printed value comes from the stored wavelength in one double expression.
  const double wavelengthMm = wavelengthMmOf(dipole);
  r.smallestSpacingMm = static_cast<float>(wavelengthMm * smallestSpacingWl);
  r.largestSpacingMm = static_cast<float>(wavelengthMm * largestSpacingWl);
  r.smallestSpacingIn = static_cast<float>(wavelengthMm * smallestSpacingWl / mmPerInch);
  r.largestSpacingIn = static_cast<float>(wavelengthMm * largestSpacingWl / mmPerInch);
  return r;
}

}  // namespace feed
