// The band table, the boom correction and the criteria screen.
#pragma once

#include <array>
#include <string_view>

#include "text/cp437.h"
#include "yagi/design.h"

namespace yagi {

using cp437::literals::operator""_cp437;

namespace band {
// Wavelength in mm of a band centre: 299792.458 / frequency, stored as single.
constexpr float wavelengthMm(float frequencyMhz) {
  return static_cast<float>(299792.458 / static_cast<double>(frequencyMhz));
}
// Largest boom the correction table covers: 0.07 wavelength.
constexpr float maxBoomMm(float frequencyMhz) {
  return static_cast<float>(static_cast<double>(wavelengthMm(frequencyMhz)) * 0.07);
}
constexpr float maxBoomInch(float frequencyMhz) {
  return static_cast<float>(static_cast<double>(wavelengthMm(frequencyMhz)) / static_cast<double>(25.4f) * 0.07);
}
}  // namespace band

struct BandTable {
  static constexpr std::size_t bandCount = 8;
  // Centre frequencies, set again at every menu visit.
  std::array<float, 8> frequencyMhz{};
  static constexpr std::array<float, 8> centreFrequenciesMhz = {50, 144, 222, 432, 903, 1296, 1420, 2304};
  // Recognition ranges, both ends included.
  static constexpr std::array<float, 8> lowestMhz = {50, 144, 222, 420, 902, 1240, 1400, 2300};
  static constexpr std::array<float, 8> highestMhz = {54, 148, 225, 450, 928, 1300, 1440, 2310};
  // Band names as the antenna details show them.
  static constexpr std::array<std::string_view, 8> bandNames = {
      "6 m", "2 m", "1.25 m", "70 cm", "33 cm", "23 cm", "21 cm", "13 cm"};
  // Band names as the boom-limit screen shows them.
  static constexpr std::array<std::string_view, 8> boomLimitBandNames = {
      "6 mètres"_cp437, "2 mètres"_cp437, "1.25 mètre"_cp437, "70 cm", "33 cm", "23 cm", "21 cm", "13 cm"};
  // The row labels of the boom-limit screen, 44 columns each (the last one reads "MHZ").
  static constexpr std::array<std::string_view, 8> boomLimitLabels = {
      "            50 MHz           6 mètres       "_cp437,
      "           144 MHz           2 mètres       "_cp437,
      "           222 MHz           1.25 mètre     "_cp437,
      "           432 MHz          70 cm           "_cp437,
      "           903 MHz          33 cm           "_cp437,
      "          1296 MHz          23 cm           "_cp437,
      "          1420 MHz          21 cm           "_cp437,
      "          2304 MHZ          13 cm           "_cp437};
  static constexpr std::array<float, 8> wavelengthMm = {
      band::wavelengthMm(50), band::wavelengthMm(144), band::wavelengthMm(222), band::wavelengthMm(432),
      band::wavelengthMm(903), band::wavelengthMm(1296), band::wavelengthMm(1420), band::wavelengthMm(2304)};
  static constexpr std::array<float, 8> maxBoomMm = {
      band::maxBoomMm(50), band::maxBoomMm(144), band::maxBoomMm(222), band::maxBoomMm(432),
      band::maxBoomMm(903), band::maxBoomMm(1296), band::maxBoomMm(1420), band::maxBoomMm(2304)};
  static constexpr std::array<float, 8> maxBoomInch = {
      band::maxBoomInch(50), band::maxBoomInch(144), band::maxBoomInch(222), band::maxBoomInch(432),
      band::maxBoomInch(903), band::maxBoomInch(1296), band::maxBoomInch(1420), band::maxBoomInch(2304)};
};

// Boom diameter in wavelengths from which no correction applies and the boom-limit screen shows.
inline constexpr float boomLimitWl = 0.07f;

// Boom diameter in wavelengths, correction factor and correction in mm (mounting codes 1 and 2).
void computeBoomCorrection(YagiDesign& design);

enum class LengthUnit { millimetres, centimetres, metres };
struct FeetAndInches {
  float totalInches;
  float wholeFeet;
  float remainingInches;
};
// A length in mm, cm or m to inches (factor 0.03937), split into whole feet and inches left.
FeetAndInches lengthToFeetAndInches(float length, LengthUnit unit);

}  // namespace yagi
