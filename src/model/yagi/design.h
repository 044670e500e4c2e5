// The DL6WU design of a long-boom Yagi: one pure computation from the inputs to every figure the
// result screens, the results file and the command line's outputs show.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "model/yagi/yagi_inputs.h"

namespace yagi {

inline constexpr int maxElementCount = 48;
inline constexpr int directorTableSize = 46;
inline constexpr int referenceSpacingCount = 50;

// Lengths per element, reflector first, then the driven element, then the directors.
using ElementTable = std::array<float, maxElementCount>;
// Spacings from one element to the next: [0] reflector to driven element, [1] driven element to
// director 1, [k] director k-1 to director k. Entries past the design's elements stay 0.
using SpacingTable = std::array<float, referenceSpacingCount>;
using DirectorTable = std::array<float, directorTableSize>;

// Spacings in mm of a design at 1296 MHz; scaled by 1296 / frequency.
extern const SpacingTable referenceSpacingMm;
// Director lengths in wavelengths for an element radius of referenceElementRadiusWl.
extern const DirectorTable referenceDirectorLengthWl;
inline constexpr float referenceElementRadiusWl = 0.0028819f;
// The reflector and the driven element (a folded dipole) in wavelengths, never diameter-corrected.
inline constexpr float reflectorLengthWl = 0.49f;
inline constexpr float drivenElementLengthWl = 0.473f;
// The progressive positions put the reflector this far from the boom's end, and the last
// director as far from the other end.
inline constexpr float boomEndMarginMm = 13;
// Beyond this boom length the beam-width table ends: the method has too many elements.
inline constexpr float longestBoomWl = 18.0f;
// Gain of a half-wave dipole over the isotropic radiator: dBi = dBd + this.
inline constexpr double halfWaveDipoleGainDbi = 2.15;

// The boom in wavelengths and the length it adds to corrected elements.
struct BoomCorrection {
  float boomDiameterWl = 0;  // 0 when the mounting needs no correction
  float correctionWl = 0;
  float correctionMm = 0;
  float correctionInch = 0;  // correctionMm / mmPerInch
};

// What follows from the inputs alone: wavelength, diameters in mm, element radius, boom correction.
struct DesignBasis {
  YagiInputs inputs;
  float wavelengthM = 0;
  float wavelengthMm = 0;
  float elementDiameterMm = 0;
  float boomDiameterMm = 0;
  float elementRadiusWl = 0;
  BoomCorrection boomCorrection;
};

// The protrusion of every element past its sleeve's shoulder, mm and inches (the inch value
// from the unrounded mm value).
struct Protrusions {
  Shoulder shoulder;
  float shoulderLengthMm = 0;
  ElementTable protrusionMm{};
  ElementTable protrusionInch{};
};

struct YagiDesign : DesignBasis {
  float spacingScale = 0;
  SpacingTable spacingMm{};
  float boomLengthMm = 0;  // the sum of the spacings
  float boomLengthWl = 0;
  float beamWidthHorizontalDeg = 0;
  float beamWidthVerticalDeg = 0;
  float gainDbd = 0;                 // cut, not rounded, to two decimals
  DirectorTable directorLengthWl{};  // corrected for the element radius
  // Every one of the 48 is computed whatever the count; the lists show the first elementCount.
  ElementTable elementLengthMm{};     // to cut: reflector and directors with the boom correction
  ElementTable electricalLengthMm{};  // without the boom correction
  ElementTable positionMm{};          // from the reflector
  ElementTable boomPositionMm{};      // from the reflector's end of the boom (the progressive list)
  float boomToCutMm = 0;              // the boom to build: both end margins included

  // Derived figures of the antenna details, each rounded once to single precision.
  float wavelengthInch = 0;
  float boomLengthShownMm = 0;  // boomLengthWl × wavelength
  float boomLengthInch = 0;
  float bandwidthMhz = 0;
  float stackingHorizontalM = 0;
  float stackingHorizontalMm = 0;
  float stackingHorizontalInch = 0;
  float stackingVerticalM = 0;
  float stackingVerticalMm = 0;
  float stackingVerticalInch = 0;
  float toleranceMm = 0;
  float toleranceInch = 0;          // with the factor 0.039
  std::optional<std::size_t> band;  // index in model::bands

  std::optional<Protrusions> protrusions;  // when the inputs give a shoulder
};

// The wavelength, the diameters in mm, the element radius and the boom correction.
DesignBasis designBasisOf(const YagiInputs& inputs);

// The boom correction: from the boom diameter in wavelengths for corrected mountings, nothing
// otherwise.
BoomCorrection computeBoomCorrection(const DesignBasis& basis);

// The lengths of the elements without any boom correction, from the wavelength and the element
// radius alone: the reflector and the driven element as they are, the directors corrected.
ElementTable electricalLengthsOf(const DesignBasis& basis);

// The spacings and the boom length from a table of reference spacings; the beam widths; the
// gain; the element lengths; the positions and every derived figure. Nothing when the boom is
// longer than longestBoomWl. The inputs must have passed their checks.
std::optional<YagiDesign> computeDesign(const YagiInputs& inputs,
                                        const SpacingTable& referenceSpacings = referenceSpacingMm);

// The positions from the reflector and along the boom, and the boom to cut, from the spacings.
void computePositions(YagiDesign& design);

// The protrusions of the design's elements from a shoulder.
Protrusions computeProtrusions(const YagiDesign& design, const Shoulder& shoulder);

// The distance between two stacked antennas of a -3 dB beam width, in metres (the stacking
// distances' rule, applied to the estimate's widths or to a solver's).
float stackingDistanceM(float wavelengthM, float beamWidthDeg);

// The beam widths of a boom length in wavelengths (vertical, horizontal), or nothing beyond
// longestBoomWl.
struct BeamWidths {
  float verticalDeg;
  float horizontalDeg;
};
std::optional<BeamWidths> beamWidthsOf(float boomLengthWl);

// The gain of a boom length in wavelengths, cut to two decimals; 0 without a boom.
float gainDbdOf(float boomLengthWl);

// The number of elements the lists show (the count, within the tables).
int listedElementCount(const YagiDesign& design);

}  // namespace yagi
