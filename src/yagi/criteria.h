// The band table, the boom correction and the criteria screen.
#pragma once

#include <array>

#include "yagi/design.h"

namespace yagi {

struct BandTable {
  // Centre frequencies, set again at every menu visit.
  std::array<float, 8> frequencyMhz{};
  static constexpr std::array<float, 8> centreFrequenciesMhz = {50, 144, 222, 432, 903, 1296, 1420, 2304};
  // Recognition ranges, both ends included.
  static constexpr std::array<float, 8> lowestMhz = {50, 144, 222, 420, 902, 1240, 1400, 2300};
  static constexpr std::array<float, 8> highestMhz = {54, 148, 225, 450, 928, 1300, 1440, 2310};
};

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
