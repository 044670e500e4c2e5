// The boom-limit table of the bands and the feet-and-inches conversion.
#pragma once

#include <array>
#include <string_view>

#include "model/bands.h"
#include "model/units.h"
#include "text/cp437.h"

namespace yagi {

using cp437::literals::operator""_cp437;

namespace band {
// Largest boom the correction table covers: 0.07 wavelength of a band centre (a double 0.07).
constexpr float maxBoomMm(float frequencyMhz) {
  return static_cast<float>(static_cast<double>(model::wavelengthMmOf(frequencyMhz)) * 0.07);
}
constexpr float maxBoomInch(float frequencyMhz) {
  return static_cast<float>(static_cast<double>(model::wavelengthMmOf(frequencyMhz)) /
                            static_cast<double>(model::mmPerInch) * 0.07);
}
template <float (*perBand)(float)>
constexpr std::array<float, model::bandCount> forEachBand() {
  std::array<float, model::bandCount> values{};
  for (std::size_t b = 0; b < model::bandCount; ++b) values[b] = perBand(model::bands[b].centreMhz);
  return values;
}
}  // namespace band

// What the boom-limit screen shows of each band.
struct BandTable {
  static constexpr std::size_t bandCount = model::bandCount;
  // The row labels of the boom-limit screen, 44 columns each (the last one reads "MHZ").
  static constexpr std::array<std::string_view, bandCount> boomLimitLabels = {
      "            50 MHz           6 mètres       "_cp437, "           144 MHz           2 mètres       "_cp437,
      "           222 MHz           1.25 mètre     "_cp437, "           432 MHz          70 cm           "_cp437,
      "           903 MHz          33 cm           "_cp437, "          1296 MHz          23 cm           "_cp437,
      "          1420 MHz          21 cm           "_cp437, "          2304 MHZ          13 cm           "_cp437};
  static constexpr std::array<float, bandCount> wavelengthMm = band::forEachBand<model::wavelengthMmOf>();
  static constexpr std::array<float, bandCount> maxBoomMm = band::forEachBand<band::maxBoomMm>();
  static constexpr std::array<float, bandCount> maxBoomInch = band::forEachBand<band::maxBoomInch>();
};

// Boom diameter in wavelengths from which no correction applies and the boom-limit screen shows.
inline constexpr float boomLimitWl = 0.07f;

struct FeetAndInches {
  float totalInches;
  float wholeFeet;
  float remainingInches;
  // wholeFeet × 12 + remainingInches, rounded once to single precision.
  float wholeInches() const;
};
// A length in mm, cm or m to inches (factor 0.03937; an inch length as it is), split into whole
// feet and inches left.
FeetAndInches lengthToFeetAndInches(float length, model::LengthUnit unit);

}  // namespace yagi
