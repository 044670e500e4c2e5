// The wavelength and the 0.473-wavelength dipole that the folded dipole and the T-match share.
#pragma once

namespace feed {

inline constexpr float dipoleLengthWl = 0.473f;

struct DipoleLengths {
  float wavelengthM;
  float wavelengthMm;
  float wavelengthIn;
  float dipoleLengthMm;
  float dipoleLengthIn;
};

// Each value from the stored wavelength in one double expression, rounded once.
DipoleLengths computeDipoleLengths(float centreFrequencyMhz);

// The wavelength in mm as the calculators compute with it: the stored metres times 1000, in double.
double wavelengthMmOf(const DipoleLengths& lengths);

}  // namespace feed
