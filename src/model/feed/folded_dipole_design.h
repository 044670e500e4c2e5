// The folded dipole with branches of equal diameter: lengths from the centre frequency.
#pragma once

#include <string_view>

namespace feed {

// Pictures of the design screen.
inline constexpr std::string_view foldedDipoleLengthMmPicture = "####.##";
inline constexpr std::string_view foldedDipoleSpacingMmPicture = "###.##";
inline constexpr std::string_view foldedDipoleInchPicture = "####.###";

struct FoldedDipoleResult {
  float wavelengthM;
  float wavelengthMm;
  float wavelengthIn;
  float overallLengthMm;
  float overallLengthIn;
  float smallestSpacingMm;
  float largestSpacingMm;
  float smallestSpacingIn;
  float largestSpacingIn;
};

// The centre frequency has passed model::isAcceptedFrequency.
FoldedDipoleResult computeFoldedDipole(float centreFrequencyMhz);

}  // namespace feed
