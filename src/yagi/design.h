// The Yagi design record and the DL6WU computation.
#pragma once

#include <array>
#include <string>

namespace yagi {

// Tables are indexed from 1, like the program's arrays (entry 0 unused).
using Table = std::array<float, 51>;

struct YagiDesign {
  float centreFrequencyMhz = 0;
  float wavelengthM = 0;
  float wavelengthMm = 0;
  float elementCount = 0;
  std::string inputUnits;
  float elementDiameterMm = 0;
  float elementDiameterInch = 0;
  float boomDiameterMm = 0;
  float boomDiameterInch = 0;
  float elementRadiusWl = 0;
  std::string mountingChoice;
  int mountingCode = 0;  // 2 insulated through the boom, 0 insulated on it, 1 not insulated
  float boomDiameterWl = 0;
  float boomCorrectionWl = 0;
  float boomCorrectionMm = 0;
  float spacingScale = 0;
  Table spacingMm{};         // [1..elementCount-1]
  float boomLengthMm = 0;
  float boomLengthWl = 0;
  float beamWidthHorizontalDeg = 0;
  float beamWidthVerticalDeg = 0;
  Table directorLengthWl{};  // [1..46]
  Table elementLengthMm{};   // [1..48]: reflector, driven element, directors 1 to 46
  float gainDbd = 0;
  float shoulderLengthMm = 0;
  float shoulderLengthInch = 0;
};

// Spacings in mm of a design at 1296 MHz, [1..50]; scaled by 1296 / frequency.
extern const Table referenceSpacingMm;
// Director lengths in wavelengths for an element radius of referenceElementRadiusWl, [1..46].
extern const Table referenceDirectorLengthWl;
inline constexpr float referenceElementRadiusWl = 0.0028819f;
inline constexpr int maxElementCount = 48;
inline constexpr int directorTableSize = 46;

// The centre frequency and the wavelength in metres it gives.
void setCentreFrequency(YagiDesign& design, float centreFrequencyMhz);
// The element diameter with the wavelength in mm and the element radius in wavelengths.
void setElementDiameter(YagiDesign& design, float elementDiameterMm);

// Spacings, boom length, beam widths, gain, director, reflector and driven-element lengths from
// the accepted inputs (pure). Returns false when the boom is longer than 18 wavelengths.
bool computeDesignValues(YagiDesign& design, const Table& referenceSpacingMm);

// The two halves of computeDesignValues. The first fills the spacings, the boom length and the
// beam widths and returns false when the boom is longer than 18 wavelengths; the second fills
// the director, reflector and driven-element lengths.
bool computeSpacingsAndBeamWidths(YagiDesign& design, const Table& referenceSpacingMm);
void computeElementLengths(YagiDesign& design);
// The beam widths of boomLengthWl; false when the boom is longer than 18 wavelengths.
bool lookUpBeamWidths(YagiDesign& design);

// A reference director length in wavelengths corrected for the design's element radius.
float correctElementLength(float referenceLengthWl, float elementRadiusWl);

// Fills gainDbd from boomLengthWl (cut, not rounded, to two decimals).
void computeGain(YagiDesign& design);

}  // namespace yagi
