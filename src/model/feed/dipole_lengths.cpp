/*
 * Derives the wavelength and the 0.473-wavelength dipole from the centre frequency, every value
 * from the stored float wavelength in double arithmetic.
 */
#include "model/feed/dipole_lengths.h"

#include "model/units.h"

namespace feed {

// Uses the stored float metres, not a fresh computation, so every caller multiplies the same
// rounded value.
double wavelengthMmOf(const DipoleLengths& lengths) { return double(lengths.wavelengthM) * 1000.0; }

DipoleLengths computeDipoleLengths(float centreFrequencyMhz) {
  DipoleLengths r{};
  r.wavelengthM = model::wavelengthMOf(centreFrequencyMhz);
  const double wavelengthMm = wavelengthMmOf(r);
  r.wavelengthMm = static_cast<float>(wavelengthMm);
  r.wavelengthIn = static_cast<float>(double(r.wavelengthM) * double(model::inchPerM));
  r.dipoleLengthMm = static_cast<float>(wavelengthMm * double(dipoleLengthWl));
  r.dipoleLengthIn = static_cast<float>(wavelengthMm * double(dipoleLengthWl) / double(model::mmPerInch));
  return r;
}

}  // namespace feed
