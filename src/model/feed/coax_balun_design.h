// The half-wave loop of coaxial cable used as a 4:1 balun.
#pragma once

#include <string>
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

// A cable's velocity factor lies strictly between these two.
inline constexpr float velocityFactorFloor = 0;
inline constexpr float velocityFactorCeiling = 1;
constexpr bool isAcceptedVelocityFactor(float velocityFactor) {
  return velocityFactor > velocityFactorFloor && velocityFactor < velocityFactorCeiling;
}
// The command line asks more of a typed factor: none below slowestCableVelocityFactor (no cable
// is that slow), a warning up to lowVelocityFactor.
inline constexpr float slowestCableVelocityFactor = 0.1f;
inline constexpr float lowVelocityFactor = 0.5f;
// The French pattern (CP437, "{}" for the factor) of the warning for a low factor.
std::string_view lowVelocityFactorPattern();
// The warning (CP437) for a typed factor up to lowVelocityFactor, from the pattern or its
// translation; empty above it.
std::string lowVelocityFactorWarning(float velocityFactor, std::string_view pattern = lowVelocityFactorPattern());
// The factor of the common cables with a solid polyethylene dielectric (RG-58/U, RG-213/U), for a
// balun whose cable is not named.
inline constexpr float solidPolyethyleneVelocityFactor = 0.66f;

// Both arguments have been accepted (model::isAcceptedFrequency, 0 < factor < 1).
BalunResult computeBalunLength(float centreFrequencyMhz, float velocityFactor);

}  // namespace feed
