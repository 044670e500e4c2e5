// The eight amateur bands the program knows: centre frequencies and recognition ranges.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace model {

inline constexpr std::size_t bandCount = 8;

struct Band {
  float centreMhz;
  float lowestMhz;  // recognition range, both ends included
  float highestMhz;
  std::string_view name;  // the band by its wavelength, as the antenna details name it
};

inline constexpr std::array<Band, bandCount> bands = {{
    {50, 50, 54, "6 m"},
    {144, 144, 148, "2 m"},
    {222, 222, 225, "1.25 m"},
    {432, 420, 450, "70 cm"},
    {903, 902, 928, "33 cm"},
    {1296, 1240, 1300, "23 cm"},
    {1420, 1400, 1440, "21 cm"},
    {2304, 2300, 2310, "13 cm"},
}};

// The highest frequency any section accepts: the top of the highest band.
inline constexpr float highestFrequencyMhz = bands.back().highestMhz;
// The lowest: below it the lengths outgrow what the program can compute and print (a 48-element
// boom at 0.1 MHz is already 52 km long).
inline constexpr float lowestFrequencyMhz = 0.1f;

// The frequencies every section accepts: from the lowest up to the top of the highest band.
constexpr bool isAcceptedFrequency(float frequencyMhz) {
  return frequencyMhz >= lowestFrequencyMhz && frequencyMhz <= highestFrequencyMhz;
}

// Why a frequency is refused: "elle doit être d'au moins 0.1 MHz et d'au plus 2310 MHz." (CP437)
std::string frequencyRangeText();

// The index of the band whose range holds the frequency (the ranges do not overlap).
constexpr std::optional<std::size_t> findBand(float frequencyMhz) {
  for (std::size_t b = 0; b < bandCount; ++b)
    if (frequencyMhz >= bands[b].lowestMhz && frequencyMhz <= bands[b].highestMhz) return b;
  return std::nullopt;
}

}  // namespace model
