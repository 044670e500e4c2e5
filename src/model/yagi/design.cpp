/*
 * Computes a Yagi design: spacings given at 1296 MHz are scaled to the centre frequency, the boom
 * length they add up to picks the beam widths and the gain, and director lengths tabulated in
 * wavelengths are corrected for element diameter and boom mounting, then turned into millimetres.
 * computeDesign runs every step on one YagiDesign in a fixed order: basis, spacings, beam widths
 * and gain, element lengths, positions, derived figures, then protrusions. Each step reads fields
 * an earlier one wrote, so that order must hold. Values are stored as float, but each operation is
 * widened to double and rounded back.
 */
#include "model/yagi/design.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/bands.h"
#include "model/units.h"
#include "model/yagi/criteria.h"

namespace yagi {

// Index k is the spacing from element k to element k + 1, where 0 is the reflector. Indices past
// the sixteenth all take 92.991 mm through the std::min.
const SpacingTable referenceSpacingMm = [] {
  // Spacings of a design at 1296 MHz: the last one repeats to the end of the table.
  constexpr float spacingAt1296MhzMm[] = {42.794f, 18.274f, 41.638f, 49.965f, 58.293f, 65.001f, 69.859f, 73.329f,
                                          76.567f, 80.037f, 83.276f, 86.514f, 88.365f, 89.984f, 91.603f, 92.991f};
  SpacingTable spacings{};
  for (std::size_t k = 0; k < spacings.size(); ++k)
    spacings[k] = spacingAt1296MhzMm[std::min(k, std::size(spacingAt1296MhzMm) - 1)];
  return spacings;
}();

// Expands the runs into one entry per director, with director n at index n − 1. Directors 7 and 8
// therefore both get 0.410866 wavelength. Any index no run covers stays zero.
const DirectorTable referenceDirectorLengthWl = [] {
  struct Run {
    int first;  // director numbers, from 1
    int last;
    float lengthWl;
  };
  constexpr Run runs[] = {{1, 1, 0.438265f},   {2, 2, 0.432501f},   {3, 3, 0.425296f},   {4, 4, 0.419532f},
                          {5, 5, 0.41665f},    {6, 6, 0.413768f},   {7, 8, 0.410866f},   {9, 11, 0.403681f},
                          {12, 17, 0.396476f}, {18, 23, 0.389271f}, {24, 31, 0.382066f}, {32, 39, 0.378245f},
                          {40, 46, 0.374463f}};
  DirectorTable lengths{};
  for (const Run& run : runs)
    for (int director = run.first; director <= run.last; ++director)
      lengths[static_cast<std::size_t>(director - 1)] = run.lengthWl;
  return lengths;
}();

namespace {

// A row matches a boom length L when aboveWl < L ≤ upToWl.
struct BeamWidthRow {
  float aboveWl;  // lower bound, excluded
  float upToWl;   // upper bound, included
  float verticalDeg;
  float horizontalDeg;
};

// The first row has no lower bound, so a boom of zero or negative length still gets 70° and 52°.
constexpr float noLowerBound = -std::numeric_limits<float>::infinity();

constexpr BeamWidthRow beamWidthTable[] = {
    {noLowerBound, 1.0f, 70, 52}, {1.0f, 1.33f, 60, 46},  {1.33f, 1.67f, 50, 40},       {1.67f, 2.0f, 43, 36},
    {2.0f, 2.33f, 38, 33},        {2.33f, 2.67f, 34, 30}, {2.67f, 3.0f, 32, 28},        {3.0f, 3.33f, 30, 27},
    {3.33f, 3.67f, 29, 26},       {3.67f, 4.0f, 28, 25},  {4.0f, 4.33f, 27, 24},        {4.33f, 5.33f, 26, 23},
    {5.33f, 7.0f, 24, 22},        {7.0f, 8.0f, 23, 21},   {8.0f, 9.0f, 22, 20},         {9.0f, 10.0f, 21, 19},
    {10.0f, 11.0f, 20, 18},       {11.0f, 12.0f, 19, 17}, {12.0f, 15.0f, 18.5f, 16.5f}, {15.0f, 18.0f, 18, 16},
};

struct CorrectionRow {
  float boomBelowWl;
  float correctionWl;
};

// The first row whose bound the boom diameter is below gives the correction.
constexpr CorrectionRow correctionTable[] = {
    {0.005f, 0.0018f}, {0.010f, 0.003f}, {0.015f, 0.005f},  {0.020f, 0.0075f}, {0.025f, 0.012f},
    {0.030f, 0.014f},  {0.035f, 0.018f}, {0.040f, 0.0225f}, {0.045f, 0.027f},  {0.050f, 0.032f},
    {0.055f, 0.037f},  {0.060f, 0.043f}, {0.065f, 0.049f},  {0.070f, 0.055f},
};
// Elements through the boom get half the correction.
constexpr float throughBoomCorrectionShare = 0.5f;

// Stacking distance = wavelength × this / beam width in degrees.
constexpr double stackingFactorDeg = 51;
// The bandwidth is 1.4 % of the centre frequency: 432 MHz gives about 6.05 MHz.
constexpr float bandwidthPerMhz = 0.014f;
constexpr float tolerancePerMm = 0.003f;
// The tolerance is shown in inches with this factor, not inchPerMm.
constexpr float toleranceInchPerMm = 0.039f;

// Base-10 logarithm written as a quotient of natural logarithms.
double log10Of(double x) { return std::log(x) / std::log(10.0); }

// The terms of the diameter correction that depend only on the two element radii.
struct DiameterCorrection {
  float referenceK;  // k_ref
  float referenceQ;  // q_ref
  float q;
  float k;

  // Both ratios are 1 / radius in wavelengths, rounded to float before the logarithm.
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

  // Inverts the reference length through the reference terms, then takes the positive root a5 of
  // a5² + a4·a5 − 1 = 0 with this radius's q. When the radius equals the reference, a4 = 1/a1 −
  // a1, the root is a1, and the length comes back unchanged.
  float apply(float referenceLengthWl) const {
    const float a1 = static_cast<float>(double(referenceK) / (2.0 * double(referenceLengthWl)));
    const float a2 = static_cast<float>((std::pow(double(a1), -1.0) - double(a1)) * double(referenceQ));
    const float a4 = static_cast<float>(double(a2) / double(q));
    const float a5 = static_cast<float>((std::pow(std::pow(double(a4), 2.0) + 4.0, 0.5) - double(a4)) / 2.0);
    return static_cast<float>(double(k) / (2.0 * double(a5)));
  }
};

// Sums in double and rounds once, the order of rounding every accumulation here uses.
float add(float sum, float term) { return static_cast<float>(double(sum) + double(term)); }

// The scale is 1296 / centre frequency: 432 MHz gives 3, so the first spacing of 42.794 mm becomes
// 128.382 mm. n elements give n − 1 spacings, and the boom length adds onto the value already in
// d.
void computeSpacings(YagiDesign& d, const SpacingTable& referenceSpacings) {
  d.spacingScale = static_cast<float>(1296.0 / double(d.inputs.centreFrequencyMhz));
  const int spacingCount = std::clamp(d.inputs.elementCount - 1, 0, maxElementCount);
  for (std::size_t k = 0; k < std::size_t(spacingCount); ++k) {
    d.spacingMm[k] = static_cast<float>(double(referenceSpacings[k]) * double(d.spacingScale));
    d.boomLengthMm = add(d.spacingMm[k], d.boomLengthMm);
  }
  d.boomLengthWl = static_cast<float>(double(d.boomLengthMm) / 1000.0 / double(d.wavelengthM));
}

DirectorTable correctedDirectorLengthsWl(float elementRadiusWl) {
  const DiameterCorrection correction(elementRadiusWl);
  DirectorTable lengths{};
  for (std::size_t i = 0; i < lengths.size(); ++i) lengths[i] = correction.apply(referenceDirectorLengthWl[i]);
  return lengths;
}

// Fills every entry up to maxElementCount, whatever the element count. Directors always add
// correctionMm as computeBoomCorrection left it. The reflector adds it only for a boom-corrected
// mounting.
void computeElementLengths(YagiDesign& d) {
  d.directorLengthWl = correctedDirectorLengthsWl(d.elementRadiusWl);
  d.electricalLengthMm = electricalLengthsOf(d);
  const double wavelengthM = double(d.wavelengthM);
  const double boomCorrectionMm = double(d.boomCorrection.correctionMm);
  for (std::size_t j = 2; j < std::size_t{maxElementCount}; ++j)
    d.elementLengthMm[j] =
        static_cast<float>(wavelengthM * double(d.directorLengthWl[j - 2]) * 1000.0 + boomCorrectionMm);
  d.elementLengthMm[0] = isBoomCorrected(d.inputs.mounting)
                             ? add(d.electricalLengthMm[0], d.boomCorrection.correctionMm)
                             : d.electricalLengthMm[0];
  // The driven element is a folded dipole: no boom correction.
  d.elementLengthMm[1] = d.electricalLengthMm[1];
}

// Must run after the beam widths are set, because the stacking distances divide by them.
// boomLengthShownMm goes back to mm from boomLengthWl, while boomLengthInch starts from
// boomLengthMm, so the two can differ by rounding.
void computeDerivedFigures(YagiDesign& d) {
  const double wavelengthM = d.wavelengthM;
  d.wavelengthInch = static_cast<float>(wavelengthM * double(model::inchPerM));
  d.boomLengthShownMm = static_cast<float>(double(d.boomLengthWl) * wavelengthM * 1000.0);
  d.boomLengthInch = lengthToFeetAndInches(d.boomLengthMm, model::LengthUnit::millimetres).wholeInches();
  d.bandwidthMhz = static_cast<float>(double(d.inputs.centreFrequencyMhz) * double(bandwidthPerMhz));
  d.stackingHorizontalM = stackingDistanceM(d.wavelengthM, d.beamWidthHorizontalDeg);
  d.stackingHorizontalMm = static_cast<float>(double(d.stackingHorizontalM) * 1000.0);
  d.stackingHorizontalInch = lengthToFeetAndInches(d.stackingHorizontalM, model::LengthUnit::metres).wholeInches();
  d.stackingVerticalM = stackingDistanceM(d.wavelengthM, d.beamWidthVerticalDeg);
  d.stackingVerticalMm = static_cast<float>(double(d.stackingVerticalM) * 1000.0);
  d.stackingVerticalInch = lengthToFeetAndInches(d.stackingVerticalM, model::LengthUnit::metres).wholeInches();
  d.toleranceMm = static_cast<float>(wavelengthM * 1000.0 * double(tolerancePerMm));
  d.toleranceInch = static_cast<float>(wavelengthM * 1000.0 * double(tolerancePerMm) * double(toleranceInchPerMm));
  d.band = model::findBand(d.inputs.centreFrequencyMhz);
}

}  // namespace

// The lengths before any boom correction: the reflector and driven element are fixed fractions of
// the wavelength, and the directors come from the diameter-corrected table.
ElementTable electricalLengthsOf(const DesignBasis& basis) {
  const DirectorTable directorsWl = correctedDirectorLengthsWl(basis.elementRadiusWl);
  const double wavelengthM = double(basis.wavelengthM);
  ElementTable lengths{};
  lengths[0] = static_cast<float>(double(reflectorLengthWl) * wavelengthM * 1000.0);
  lengths[1] = static_cast<float>(double(drivenElementLengthWl) * wavelengthM * 1000.0);
  for (std::size_t j = 2; j < lengths.size(); ++j)
    lengths[j] = static_cast<float>(wavelengthM * double(directorsWl[j - 2]) * 1000.0);
  return lengths;
}

// Only an inch input is converted. Any other unit is taken as millimetres as it stands. A 4 mm
// element at 1296 MHz gives a radius of 4 / (2 × 231.3), about 0.0086 wavelength.
DesignBasis designBasisOf(const YagiInputs& inputs) {
  DesignBasis basis;
  basis.inputs = inputs;
  basis.wavelengthM = model::wavelengthMOf(inputs.centreFrequencyMhz);
  basis.wavelengthMm = static_cast<float>(double(basis.wavelengthM) * 1000.0);
  const bool inches = inputs.units == model::LengthUnit::inches;
  basis.elementDiameterMm = inches ? model::millimetresOfInches(inputs.elementDiameter) : inputs.elementDiameter;
  basis.boomDiameterMm = inches ? model::millimetresOfInches(inputs.boomDiameter) : inputs.boomDiameter;
  basis.elementRadiusWl = static_cast<float>(double(basis.elementDiameterMm) / (2.0 * double(basis.wavelengthMm)));
  basis.boomCorrection = computeBoomCorrection(basis);
  return basis;
}

BoomCorrection computeBoomCorrection(const DesignBasis& basis) {
  BoomCorrection c;
  if (!isBoomCorrected(basis.inputs.mounting)) return c;
  c.boomDiameterWl = static_cast<float>(double(basis.boomDiameterMm) / 1000.0 / double(basis.wavelengthM));
  for (const CorrectionRow& row : correctionTable) {
    if (c.boomDiameterWl < row.boomBelowWl) {
      c.correctionWl = row.correctionWl;
      break;
    }
  }
  const double share =
      basis.inputs.mounting == Mounting::insulatedThroughBoom ? double(throughBoomCorrectionShare) : 1.0;
  c.correctionMm = static_cast<float>(double(c.correctionWl) * share * double(basis.wavelengthM) * 1000.0);
  c.correctionInch = static_cast<float>(double(c.correctionMm) / double(model::mmPerInch));
  return c;
}

// Returns nothing when the boom is longer than longestBoomWl. The cast assigns the basis into the
// design's base part before the other steps read it.
std::optional<YagiDesign> computeDesign(const YagiInputs& inputs, const SpacingTable& referenceSpacings) {
  YagiDesign d;
  static_cast<DesignBasis&>(d) = designBasisOf(inputs);
  computeSpacings(d, referenceSpacings);
  const auto widths = beamWidthsOf(d.boomLengthWl);
  if (!widths) return std::nullopt;
  d.beamWidthVerticalDeg = widths->verticalDeg;
  d.beamWidthHorizontalDeg = widths->horizontalDeg;
  d.gainDbd = gainDbdOf(d.boomLengthWl);
  computeElementLengths(d);
  computePositions(d);
  computeDerivedFigures(d);
  if (inputs.shoulder) d.protrusions = computeProtrusions(d, *inputs.shoulder);
  return d;
}

// positionMm[0] keeps the value it had. On the boom, the reflector sits at the end margin. With 3
// elements at 1296 MHz, positions are margin, margin + 42.794 and margin + 61.068, and the cut
// length is 61.068 + 2 × margin. Even one element writes boomPositionMm[1].
void computePositions(YagiDesign& d) {
  const int count = listedElementCount(d);
  for (int i = 1; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    d.positionMm[at] = add(d.positionMm[at - 1], d.spacingMm[at - 1]);
  }
  // Along the boom: the reflector at the end margin, then the running sum of the spacings.
  d.boomPositionMm[0] = boomEndMarginMm;
  float positionMm = add(d.spacingMm[0], boomEndMarginMm);
  d.boomPositionMm[1] = positionMm;
  const int lastSpacing = std::max(count - 1, 1);
  for (int k = 2; k <= lastSpacing; ++k) {
    positionMm = add(positionMm, d.spacingMm[static_cast<std::size_t>(k - 1)]);
    d.boomPositionMm[static_cast<std::size_t>(k)] = positionMm;
  }
  d.boomToCutMm = add(positionMm, boomEndMarginMm);
}

// Each side of an element beyond the boom and its two shoulders: an element of 100 mm on a 20 mm
// boom with 10 mm shoulders protrudes (100 − 40) / 2 = 30 mm. The result is negative when the
// element is shorter.
Protrusions computeProtrusions(const YagiDesign& design, const Shoulder& shoulder) {
  Protrusions p;
  p.shoulder = shoulder;
  p.shoulderLengthMm =
      shoulder.unit == model::LengthUnit::inches ? model::millimetresOfInches(shoulder.length) : shoulder.length;
  const double sleevedMm = double(design.boomDiameterMm) + 2.0 * double(p.shoulderLengthMm);
  for (std::size_t i = 0; i < p.protrusionMm.size(); ++i) {
    const double protrusionMm = (double(design.elementLengthMm[i]) - sleevedMm) / 2.0;
    p.protrusionMm[i] = static_cast<float>(protrusionMm);
    p.protrusionInch[i] = static_cast<float>(protrusionMm * double(model::inchPerMm));
  }
  return p;
}

// Wavelength × 51 / beam width: a 2 m wavelength and 20° give 5.1 m.
float stackingDistanceM(float wavelengthM, float beamWidthDeg) {
  return static_cast<float>(double(wavelengthM) * (stackingFactorDeg / double(beamWidthDeg)));
}

// Scans every row and keeps the last match. A length that matches no row keeps 0° for both.
std::optional<BeamWidths> beamWidthsOf(float boomLengthWl) {
  if (boomLengthWl > longestBoomWl) return std::nullopt;
  BeamWidths widths{0, 0};
  for (const BeamWidthRow& row : beamWidthTable)
    if (boomLengthWl > row.aboveWl && boomLengthWl <= row.upToWl) widths = {row.verticalDeg, row.horizontalDeg};
  return widths;
}

// The gain is 7.77 log10(L) + 9.2, cut down to hundredths: L = 2 gives 11.539, which becomes
// 11.53. The negated test also returns 0 for negative or NaN lengths.
float gainDbdOf(float boomLengthWl) {
  // A design of one element has no boom and therefore no gain.
  if (!(boomLengthWl > 0)) return 0;
  float gain = static_cast<float>(double(7.77f) * log10Of(double(boomLengthWl)) + double(9.2f));
  gain = static_cast<float>(double(gain) * 100.0);
  gain = std::floor(gain);
  return static_cast<float>(double(gain) / 100.0);
}

// Clamped to [0, maxElementCount], the same range computeSpacings uses.
int listedElementCount(const YagiDesign& design) { return std::clamp(design.inputs.elementCount, 0, maxElementCount); }

}  // namespace yagi
