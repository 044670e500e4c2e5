// What an antenna hears of the sky: its noise temperature, the power gain over the whole sphere
// weighting the cold sky above the horizon and the warm earth below it, with the beam raised to
// an elevation; and its gain over that temperature (G/T). The antenna is taken as lossless.
#pragma once

#include <vector>

namespace yagi {

struct NoiseTemperatures {
  double skyK = 0;
  double earthK = 0;
};

// The sky and the earth as published comparisons take them: 200 K and 1000 K at 144 MHz, 20 K
// and 350 K at 432 MHz, 10 K and 290 K at 1296 MHz; log-log between them, the nearest segment's
// slope beyond, the sky never below 5 K, the earth never below 290 K.
NoiseTemperatures bandTemperaturesAt(double frequencyMhz);

// The power gain (a ratio, not dB) over the whole sphere at `stepDeg` steps: theta from 0 (+z)
// to 180, phi from 0 (+x, forward) to 360 - stepDeg, theta-major. The elements lie along y.
struct SphereGains {
  int stepDeg = 0;
  std::vector<double> gain;
  int thetaCount() const { return stepDeg > 0 ? 180 / stepDeg + 1 : 0; }
  int phiCount() const { return stepDeg > 0 ? 360 / stepDeg : 0; }
  bool complete() const {
    return stepDeg > 0 && 180 % stepDeg == 0 && gain.size() == std::size_t(thetaCount()) * std::size_t(phiCount());
  }
};

// Ta = integral of G T over integral of G on the sphere, the beam (+x) raised by `elevationDeg`
// about the elements' axis. The gain is interpolated linearly (as power) to whole degrees, each
// degree taking the temperature of its direction, half of each on the horizon. `gains` must be
// complete().
class SkyNoiseIntegral {
 public:
  explicit SkyNoiseIntegral(const SphereGains& gains);
  double antennaTemperatureK(const NoiseTemperatures& temperatures, double elevationDeg) const;

 private:
  std::vector<double> weight_;  // G sin(theta) at each whole degree, theta-major
  double total_ = 0;
};

// G/T in dB/K.
double gainOverTemperatureDb(double gainDbi, double antennaTemperatureK);

}  // namespace yagi
