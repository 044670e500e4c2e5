/*
 * Computes the T-match from the shared dipole lengths: an arm of a quarter dipole in millimetres
 * and inches, and the band whose range holds the frequency. The tube diameters for each band are
 * kept both as translatable texts and as the numbers those texts show.
 */
#include "model/feed/t_match_design.h"

#include "model/bands.h"
#include "model/feed/dipole_lengths.h"
#include "model/units.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace feed {

namespace {

constexpr std::string_view wideBand = N_("   12.7   mm  soit   0.5   pouce");
constexpr std::string_view wideArm = N_("    6.3   mm  soit   0.25  pouce");
constexpr std::string_view mediumTube = N_("    4.765 mm  soit   0.188 pouce");
constexpr std::string_view thinTube = N_("    3.175 mm  soit   0.125 pouce");

}  // namespace

// Each set pairs the band and arm texts with the same diameters as numbers, in millimetres and
// inches.
constexpr TMatchDiameters wideTubes{wideBand, wideArm, 12.7f, 0.5f, 6.3f, 0.25f};
constexpr TMatchDiameters mediumTubes{mediumTube, mediumTube, 4.765f, 0.188f, 4.765f, 0.188f};
constexpr TMatchDiameters thinTubes{thinTube, thinTube, 3.175f, 0.125f, 3.175f, 0.125f};

// Indexed by band: wide tubes for the first band, medium for the next four, thin for the last
// three.
const std::array<TMatchDiameters, 8> tMatchDiameters = {
    {wideTubes, mediumTubes, mediumTubes, mediumTubes, mediumTubes, thinTubes, thinTubes, thinTubes}};

TMatchResult computeTMatch(float centreFrequencyMhz) {
  const DipoleLengths dipole = computeDipoleLengths(centreFrequencyMhz);
  TMatchResult r{};
  r.wavelengthM = dipole.wavelengthM;
  r.wavelengthMm = dipole.wavelengthMm;
  r.wavelengthIn = dipole.wavelengthIn;
  r.dipoleLengthMm = dipole.dipoleLengthMm;
  r.dipoleLengthIn = dipole.dipoleLengthIn;
  // Each arm is a quarter of the dipole; the arm length is stored before its inch value.
  r.armLengthMm = static_cast<float>(wavelengthMmOf(dipole) * double(dipoleLengthWl) / 2.0 * 0.5);
  r.armLengthIn = static_cast<float>(double(r.armLengthMm) / double(model::mmPerInch));
  // findBand gives nothing for a frequency in no band's range, for example 100 MHz, which lies
  // between the 6 m and 2 m ranges.
  r.bandIndex = model::findBand(centreFrequencyMhz);
  return r;
}

}  // namespace feed
