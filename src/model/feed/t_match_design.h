// The T-match of a split dipole: lengths from the centre frequency and the tube diameters of
// the bands the program knows.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace feed {

// Pictures of the design screen.
inline constexpr std::string_view tMatchMmPicture = "#####.##";
inline constexpr std::string_view tMatchInchPicture = "####.###";

// The tube diameters of a band: as the screen shows them, and as numbers.
struct TMatchDiameters {
  std::string_view dipoleText;
  std::string_view armText;
  float dipoleMm = 0;
  float dipoleInch = 0;
  float armMm = 0;
  float armInch = 0;
};

// Diameter texts of the eight bands, in the order of model::bands.
extern const std::array<TMatchDiameters, 8> tMatchDiameters;

struct TMatchResult {
  float wavelengthM;
  float wavelengthMm;
  float wavelengthIn;
  float dipoleLengthMm;
  float dipoleLengthIn;
  float armLengthMm;
  float armLengthIn;
  std::optional<std::size_t> bandIndex;  // the band containing the frequency, if any
};

// The centre frequency has passed model::isAcceptedFrequency.
TMatchResult computeTMatch(float centreFrequencyMhz);

}  // namespace feed
