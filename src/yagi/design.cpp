/*
 * Computes a DL6WU Yagi on a YagiDesign record. Spacings scaled from a 1296 MHz reference are
 * summed into the boom length, which picks the beam widths and the gain; reference director
 * lengths are corrected for the element radius and turned into millimetres. Tables are 1-based,
 * with entry 0 unused. setCentreFrequency must run before setElementDiameter, which derives
 * wavelengthMm from wavelengthM. computeElementLengths adds the boomCorrectionMm already on the
 * record. computeDesignValues runs spacings, gain and lengths in that order, because the gain
 * reads boomLengthWl.
 */
#include "yagi/design.h"

#include <cmath>
#include <limits>

#include "shell/units.h"

namespace yagi {

// The 16 measured spacings fill entries 1 to 16. Entries 17 to 50 repeat the last one, 92.991 mm,
// so each extra director adds the same length of boom.
const Table referenceSpacingMm = [] {
  // Spacings of a design at 1296 MHz, scaled to the design's frequency.
  constexpr float spacingAt1296MhzMm[] = {
      42.794f, 18.274f, 41.638f, 49.965f, 58.293f, 65.001f, 69.859f, 73.329f, 76.567f, 80.037f,
      83.276f, 86.514f, 88.365f, 89.984f, 91.603f, 92.991f};
  Table spacings{};
  for (std::size_t k = 1; k < spacings.size(); ++k)
    spacings[k] = k <= std::size(spacingAt1296MhzMm) ? spacingAt1296MhzMm[k - 1] : spacingAt1296MhzMm[15];
  return spacings;
}();

// Runs of equal lengths fill entries 1 to 46; entry 0 and entries 47 to 50 stay 0.
const Table referenceDirectorLengthWl = [] {
  Table lengths{};
  const auto fill = [&lengths](int first, int last, float lengthWl) {
    for (int i = first; i <= last; ++i) lengths[static_cast<std::size_t>(i)] = lengthWl;
  };
  fill(1, 1, 0.438265f);
  fill(2, 2, 0.432501f);
  fill(3, 3, 0.425296f);
  fill(4, 4, 0.419532f);
  fill(5, 5, 0.41665f);
  fill(6, 6, 0.413768f);
  fill(7, 8, 0.410866f);
  fill(9, 11, 0.403681f);
  fill(12, 17, 0.396476f);
  fill(18, 23, 0.389271f);
  fill(24, 31, 0.382066f);
  fill(32, 39, 0.378245f);
  fill(40, 46, 0.374463f);
  return lengths;
}();

namespace {

struct BeamWidthRow {
  float aboveWl;  // lower bound, excluded
  float upToWl;   // upper bound, included
  float verticalDeg;
  float horizontalDeg;
};

// The first row has no lower bound, so any boom up to 1 wavelength, zero included, gets 70 and 52
// degrees.
constexpr float noLowerBound = -std::numeric_limits<float>::infinity();

constexpr BeamWidthRow beamWidthTable[] = {
    {noLowerBound, 1.0f, 70, 52}, {1.0f, 1.33f, 60, 46},   {1.33f, 1.67f, 50, 40}, {1.67f, 2.0f, 43, 36},
    {2.0f, 2.33f, 38, 33},        {2.33f, 2.67f, 34, 30},  {2.67f, 3.0f, 32, 28},  {3.0f, 3.33f, 30, 27},
    {3.33f, 3.67f, 29, 26},       {3.67f, 4.0f, 28, 25},   {4.0f, 4.33f, 27, 24},  {4.33f, 5.33f, 26, 23},
    {5.33f, 7.0f, 24, 22},        {7.0f, 8.0f, 23, 21},    {8.0f, 9.0f, 22, 20},   {9.0f, 10.0f, 21, 19},
    {10.0f, 11.0f, 20, 18},       {11.0f, 12.0f, 19, 17},  {12.0f, 15.0f, 18.5f, 16.5f},
    {15.0f, 18.0f, 18, 16},
};
constexpr float longestBoomWl = 18.0f;

double log10Of(double x) { return std::log(x) / std::log(10.0); }

// The terms of the diameter correction that depend only on the two element radii.
struct DiameterCorrection {
  float referenceK;  // k_ref
  float referenceQ;  // q_ref
  float q;
  float k;

  explicit DiameterCorrection(float elementRadiusWl) {
    const float referenceRatio = static_cast<float>(1.0 / double(referenceElementRadiusWl));
    const float ratio = static_cast<float>(1.0 / double(elementRadiusWl));
    const double referenceLog = log10Of(referenceRatio);
    const double log = log10Of(ratio);
    referenceK = static_cast<float>(1.0 - std::pow(double(10.7575f) * referenceLog - 8.0, -1.0));
    referenceQ = static_cast<float>(double(215.15f) * referenceLog - 160.0);
    q = static_cast<float>(double(215.15f) * log - 160.0);
    k = static_cast<float>(1.0 - std::pow(double(10.7575f) * log - 8.0, -1.0));
  }

  // With the reference radius, q equals referenceQ and a4 is 1/a1 - a1. Then a5, the positive root
  // of a5² + a4·a5 - 1 = 0, is a1 itself, and the result is the reference length unchanged, up to
  // float rounding.
  float apply(float referenceLengthWl) const {
    const float a1 = static_cast<float>(double(referenceK) / (2.0 * double(referenceLengthWl)));
    const float a2 = static_cast<float>((std::pow(double(a1), -1.0) - double(a1)) * double(referenceQ));
    const float a4 = static_cast<float>(double(a2) / double(q));
    const float a5 = static_cast<float>((std::pow(std::pow(double(a4), 2.0) + 4.0, 0.5) - double(a4)) / 2.0);
    return static_cast<float>(double(k) / (2.0 * double(a5)));
  }
};

}  // namespace

void setCentreFrequency(YagiDesign& design, float centreFrequencyMhz) {
  design.centreFrequencyMhz = centreFrequencyMhz;
  design.wavelengthM = shell::wavelengthMOf(centreFrequencyMhz);
}

void setElementDiameter(YagiDesign& design, float elementDiameterMm) {
  design.wavelengthMm = static_cast<float>(double(design.wavelengthM) * 1000.0);
  design.elementDiameterMm = elementDiameterMm;
  design.elementRadiusWl =
      static_cast<float>(double(design.elementDiameterMm) / (2.0 * double(design.wavelengthMm)));
}

bool computeSpacingsAndBeamWidths(YagiDesign& design, const Table& referenceSpacingMm) {
  design.boomLengthMm = 0;
  design.spacingScale = static_cast<float>(1296.0 / double(design.centreFrequencyMhz));
  // n elements have n - 1 spacings, capped at 48. At 432 MHz the scale is 3, so 3 elements give
  // 128.38 + 54.82 = 183.20 mm, or 0.264 wavelength. That gives beam widths of 70 and 52 degrees,
  // and a gain of 4.7058 dBd, cut to 4.70.
  for (int k = 1; k <= maxElementCount && float(k) <= design.elementCount - 1; ++k) {
    const auto i = static_cast<std::size_t>(k);
    design.spacingMm[i] = static_cast<float>(double(referenceSpacingMm[i]) * double(design.spacingScale));
    design.boomLengthMm = static_cast<float>(double(design.spacingMm[i]) + double(design.boomLengthMm));
  }
  design.boomLengthWl = static_cast<float>(double(design.boomLengthMm) / 1000.0 / double(design.wavelengthM));
  return lookUpBeamWidths(design);
}

bool lookUpBeamWidths(YagiDesign& design) {
  for (const BeamWidthRow& row : beamWidthTable) {
    // Every row is tested without a break. The ranges do not overlap, so at most one matches.
    // Above 18 wavelengths none matches, the earlier widths stay, and the result is false.
    if (design.boomLengthWl > row.aboveWl && design.boomLengthWl <= row.upToWl) {
      design.beamWidthVerticalDeg = row.verticalDeg;
      design.beamWidthHorizontalDeg = row.horizontalDeg;
    }
  }
  return !(design.boomLengthWl > longestBoomWl);
}

void computeElementLengths(YagiDesign& design) {
  design.directorLengthWl = referenceDirectorLengthWl;
  const DiameterCorrection correction(design.elementRadiusWl);
  for (std::size_t i = 1; i <= std::size_t{directorTableSize}; ++i)
    design.directorLengthWl[i] = correction.apply(design.directorLengthWl[i]);

  // Mounting code 0 adds no boom correction, even when boomCorrectionMm holds a value.
  const bool boomCorrected = design.mountingCode == 1 || design.mountingCode == 2;
  const double wavelengthM = double(design.wavelengthM);
  const double boomCorrectionMm = boomCorrected ? double(design.boomCorrectionMm) : 0.0;
  // Entry j from 3 on is director j - 2, so directors 1 to 46 fill entries 3 to 48.
  for (std::size_t j = 3; j <= std::size_t{maxElementCount}; ++j) {
    design.elementLengthMm[j] =
        static_cast<float>(wavelengthM * double(design.directorLengthWl[j - 2]) * 1000.0 + boomCorrectionMm);
  }
  design.elementLengthMm[1] = static_cast<float>(double(0.49f) * wavelengthM * 1000.0);
  if (boomCorrected)
    design.elementLengthMm[1] =
        static_cast<float>(double(design.elementLengthMm[1]) + double(design.boomCorrectionMm));
  // The driven element is a folded dipole: no boom correction.
  design.elementLengthMm[2] = static_cast<float>(double(0.473f) * wavelengthM * 1000.0);
}

bool computeDesignValues(YagiDesign& design, const Table& referenceSpacingMm) {
  // When the boom is too long, the spacing fields stay filled, but the gain and the lengths are
  // left as they were.
  if (!computeSpacingsAndBeamWidths(design, referenceSpacingMm)) return false;
  computeGain(design);
  computeElementLengths(design);
  return true;
}

float correctElementLength(float referenceLengthWl, float elementRadiusWl) {
  return DiameterCorrection(elementRadiusWl).apply(referenceLengthWl);
}

void computeGain(YagiDesign& design) {
  // A design of one element has no boom and therefore no gain.
  if (!(design.boomLengthWl > 0)) {
    design.gainDbd = 0;
    return;
  }
  float gain = static_cast<float>(double(7.77f) * log10Of(double(design.boomLengthWl)) + double(9.2f));
  gain = static_cast<float>(double(gain) * 100.0);
  // floor cuts toward minus infinity. A gain that comes out negative (a boom below about 0.066
  // wavelength) is therefore lowered, not cut toward zero.
  gain = std::floor(gain);
  design.gainDbd = static_cast<float>(double(gain) / 100.0);
}

}  // namespace yagi
