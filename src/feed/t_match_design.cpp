/*
 * Computes the T-match dimensions of a split dipole from its centre frequency and holds the tube
 * diameter texts for each of the eight bands. computeTMatch derives every length from the
 * wavelength given by computeWavelengthM, in double, rounding each result to float once, and finds
 * the band whose range holds the frequency.
 */
#include "feed/t_match_design.h"

#include "text/cp437.h"
#include "feed/feed_common.h"
#include "yagi/criteria.h"

using namespace cp437::literals;

namespace feed {

namespace {
// Float literals widened to double, so the constants carry float's rounding into the double
// arithmetic.
constexpr double dipoleLengthWl = double(0.473f);
constexpr double mmPerInch = double(25.4f);
constexpr double inchPerM = double(39.37f);

constexpr std::string_view wideBand = "   12.7   mm  soit   0.5   pouce"_cp437;
constexpr std::string_view wideArm = "    6.3   mm  soit   0.25  pouce"_cp437;
constexpr std::string_view mediumTube = "    4.765 mm  soit   0.188 pouce"_cp437;
constexpr std::string_view thinTube = "    3.175 mm  soit   0.125 pouce"_cp437;
}  // namespace

// One row per band index: wide band and arm for the first band, medium tubes for the next four,
// thin tubes for the last three.
const std::array<TMatchDiameters, 8> tMatchDiameters = {{
    {wideBand, wideArm},
    {mediumTube, mediumTube},
    {mediumTube, mediumTube},
    {mediumTube, mediumTube},
    {mediumTube, mediumTube},
    {thinTube, thinTube},
    {thinTube, thinTube},
    {thinTube, thinTube},
}};

TMatchResult computeTMatch(float centreFrequencyMhz) {
  TMatchResult r{};
  r.wavelengthM = computeWavelengthM(centreFrequencyMhz);
  const double wavelengthMm = double(r.wavelengthM) * 1000.0;
  r.wavelengthMm = static_cast<float>(wavelengthMm);
  r.wavelengthIn = static_cast<float>(double(r.wavelengthM) * inchPerM);
  r.dipoleLengthMm = static_cast<float>(wavelengthMm * dipoleLengthWl);
  r.dipoleLengthIn = static_cast<float>(wavelengthMm * dipoleLengthWl / mmPerInch);
  // Each arm is a quarter of the dipole; the arm length is stored before its inch value.
  r.armLengthMm = static_cast<float>(wavelengthMm * dipoleLengthWl / 2.0 * 0.5);
  r.armLengthIn = static_cast<float>(double(r.armLengthMm) / mmPerInch);
  // Every band is checked and the last match wins; when none holds the frequency, bandIndex keeps
  // the value r{} gave it.
  for (std::size_t band = 0; band < yagi::BandTable::lowestMhz.size(); ++band) {
    if (centreFrequencyMhz >= yagi::BandTable::lowestMhz[band] &&
        centreFrequencyMhz <= yagi::BandTable::highestMhz[band])
      r.bandIndex = band;
  }
  return r;
}

}  // namespace feed
