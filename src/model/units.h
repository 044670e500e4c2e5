// Unit constants shared by every section. Single-precision constants are stored as float and
// widened for the arithmetic; the speed of light is a double constant.
#pragma once

namespace model {

// The units lengths are typed, computed and shown in.
enum class LengthUnit { millimetres, centimetres, metres, inches };

inline constexpr float mmPerInch = 25.4f;
inline constexpr float inchPerMm = 0.03937f;
inline constexpr float inchPerM = 39.37f;

// Wavelength = speed of light / frequency: in metres and in mm for a frequency in MHz.
inline constexpr double lightSpeedMetreMhz = 299.792458;
inline constexpr double lightSpeedMmMhz = 299792.458;

// Free-space wavelength in metres and in mm, computed in double and stored in single precision.
constexpr float wavelengthMOf(float frequencyMhz) {
  return static_cast<float>(lightSpeedMetreMhz / static_cast<double>(frequencyMhz));
}
constexpr float wavelengthMmOf(float frequencyMhz) {
  return static_cast<float>(lightSpeedMmMhz / static_cast<double>(frequencyMhz));
}

// A length in mm in inches (inchPerMm), rounded once to single precision.
constexpr float inchesOf(float millimetres) {
  return static_cast<float>(static_cast<double>(millimetres) * static_cast<double>(inchPerMm));
}

// A length typed in inches in mm (mmPerInch), rounded once to single precision.
constexpr float millimetresOfInches(float inches) {
  return static_cast<float>(static_cast<double>(inches) * static_cast<double>(mmPerInch));
}

}  // namespace model
