/*
 * Derives a dipole's wavelength in metres, millimetres and inches, and its length of
 * dipoleLengthWl wavelengths. Every figure is computed in double from the single-precision
 * wavelength in metres.
 */
#include "feed/dipole_lengths.h"

#include "shell/units.h"

namespace feed {

double wavelengthMmOf(const DipoleLengths& lengths) { return double(lengths.wavelengthM) * 1000.0; }

DipoleLengths computeDipoleLengths(float centreFrequencyMhz) {
  DipoleLengths r{};
  r.wavelengthM = shell::wavelengthMOf(centreFrequencyMhz);
  const double wavelengthMm = wavelengthMmOf(r);
  r.wavelengthMm = static_cast<float>(wavelengthMm);
  r.wavelengthIn = static_cast<float>(double(r.wavelengthM) * double(shell::inchPerM));
  r.dipoleLengthMm = static_cast<float>(wavelengthMm * double(dipoleLengthWl));
  // Inches divide the millimetre length by shell::mmPerInch rather than converting from metres.
  r.dipoleLengthIn = static_cast<float>(wavelengthMm * double(dipoleLengthWl) / double(shell::mmPerInch));
  return r;
}

}  // namespace feed
