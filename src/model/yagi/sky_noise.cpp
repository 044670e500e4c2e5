/*
 * Turns a power pattern into a noise temperature. The constructor resamples the gain once onto a
 * whole-degree grid weighted by solid angle. antennaTemperatureK reuses that fixed grid for any
 * elevation, splitting it between sky and earth temperatures such as those bandTemperaturesAt
 * gives for a frequency.
 */
#include "model/yagi/sky_noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace yagi {

namespace {

struct BandTemperatures {
  double frequencyMhz;
  double skyK;
  double earthK;
};
constexpr std::array<BandTemperatures, 3> bandTable = {{{144, 200, 1000}, {432, 20, 350}, {1296, 10, 290}}};
constexpr double coldestSkyK = 5;
constexpr double coldestEarthK = 290;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

NoiseTemperatures bandTemperaturesAt(double frequencyMhz) {
  // The segment the frequency falls in, or the nearest one.
  std::size_t low = 0;
  while (low + 2 < bandTable.size() && frequencyMhz > bandTable[low + 1].frequencyMhz) ++low;
  const BandTemperatures& a = bandTable[low];
  const BandTemperatures& b = bandTable[low + 1];
  // along is 0 at a and 1 at b. For example, at 2592 MHz it is log 6 / log 3 ≈ 1.63, so the sky is
  // 20 × 0.5^1.63 ≈ 6.5 K and the earth is 350 × (290/350)^1.63 ≈ 258 K, which is raised to 290 K.
  const double along = std::log(frequencyMhz / a.frequencyMhz) / std::log(b.frequencyMhz / a.frequencyMhz);
  const auto logLog = [&](double at, double to) { return at * std::pow(to / at, along); };
  return {std::max(coldestSkyK, logLog(a.skyK, b.skyK)), std::max(coldestEarthK, logLog(a.earthK, b.earthK))};
}

SkyNoiseIntegral::SkyNoiseIntegral(const SphereGains& gains) : weight_(181 * 360, 0.0) {
  const int step = gains.stepDeg;
  const int phiCount = gains.phiCount();
  const auto at = [&](int thetaIndex, int phiIndex) {
    return gains.gain[std::size_t(thetaIndex) * std::size_t(phiCount) + std::size_t(phiIndex % phiCount)];
  };
  for (int theta = 0; theta <= 180; ++theta) {
    // The clamp keeps row t0 + 1 in range: at theta 180, t0 becomes the last pair's lower row with
    // ft = 1. For example, with step 5 and theta 7, t0 = 1 and ft = 0.4. Column p0 + 1 wraps to
    // phi 0 through the modulo in at.
    const int t0 = std::min(theta / step, gains.thetaCount() - 2);
    const double ft = double(theta - t0 * step) / step;
    const double sine = std::sin(radians(theta));
    for (int phi = 0; phi < 360; ++phi) {
      const int p0 = phi / step;
      const double fp = double(phi - p0 * step) / step;
      const double g = (at(t0, p0) * (1 - fp) + at(t0, p0 + 1) * fp) * (1 - ft) +
                       (at(t0 + 1, p0) * (1 - fp) + at(t0 + 1, p0 + 1) * fp) * ft;
      // sin(theta) weights each degree cell by its solid angle.
      const double w = g * sine;
      weight_[std::size_t(theta) * 360 + std::size_t(phi)] = w;
      total_ += w;
    }
  }
}

double SkyNoiseIntegral::antennaTemperatureK(const NoiseTemperatures& temperatures, double elevationDeg) const {
  if (!(total_ > 0)) return 0;
  const double rise = std::sin(radians(elevationDeg));
  const double upright = std::cos(radians(elevationDeg));
  // The height of a direction above the horizon, the beam raised about y:
  //   x sin(elevation) + z cos(elevation).
  std::array<double, 360> cosPhi{};
  for (int phi = 0; phi < 360; ++phi) cosPhi[std::size_t(phi)] = std::cos(radians(phi));
  double sky = 0, horizon = 0;
  for (int theta = 0; theta <= 180; ++theta) {
    const double sine = std::sin(radians(theta));
    const double z = std::cos(radians(theta)) * upright;
    for (int phi = 0; phi < 360; ++phi) {
      const double height = sine * cosPhi[std::size_t(phi)] * rise + z;
      const double w = weight_[std::size_t(theta) * 360 + std::size_t(phi)];
      // The tolerance catches directions whose height is zero only up to rounding, such as theta
      // 90 at elevation 0; these count half toward the sky and half toward the earth.
      if (std::abs(height) < 1e-9) horizon += w;
      else if (height > 0) sky += w;
    }
  }
  const double skyShare = (sky + horizon / 2) / total_;
  return temperatures.skyK * skyShare + temperatures.earthK * (1 - skyShare);
}

double gainOverTemperatureDb(double gainDbi, double antennaTemperatureK) {
  return gainDbi - 10 * std::log10(antennaTemperatureK);
}

}  // namespace yagi
