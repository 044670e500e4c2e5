// The half-wave loop of coaxial cable used as a 4:1 balun.
#pragma once

#include <string_view>

namespace feed {

// Pictures of the result screen.
inline constexpr std::string_view velocityFactorPicture = "#.##";
inline constexpr std::string_view balunLengthMmPicture = "####.##";
inline constexpr std::string_view balunLengthInchPicture = "###.###";

struct BalunResult {
  float halfWaveLengthMm;
  float halfWaveLengthIn;
};

// True for a velocity factor strictly between 0 and 1.
bool isAcceptedVelocityFactor(float velocityFactor);

// Both arguments have been accepted (model::isAcceptedFrequency, 0 < factor < 1).
BalunResult computeBalunLength(float centreFrequencyMhz, float velocityFactor);

}  // namespace feed
