#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "model/yagi/sky_noise.h"

namespace {

// The band's temperatures: the table's three points, the log-log middle of the first segment
// (the geometric means), the slopes extended both ways and the floors of 5 K and 290 K.
TEST(SkyNoise, TemperaturesByBand) {
  struct Case {
    double mhz;
    double skyK;
    double earthK;
  };
  const Case cases[] = {
      {144, 200, 1000},         {432, 20, 350},
      {1296, 10, 290},          {249.415316, 63.2456, 591.6080},
      {50, 1835.998, 2747.834}, {1000, 11.7773, 303.1607},
      {2400, 6.7789, 290},      {10368, 5, 290},
  };
  for (const Case& c : cases) {
    const yagi::NoiseTemperatures t = yagi::bandTemperaturesAt(c.mhz);
    EXPECT_NEAR(t.skyK, c.skyK, 1e-3) << c.mhz;
    EXPECT_NEAR(t.earthK, c.earthK, 1e-3) << c.mhz;
  }
}

// A sphere at 5 degree steps from a gain of the direction (x, y, z).
yagi::SphereGains sphereOf(const std::function<double(double, double, double)>& gain) {
  yagi::SphereGains s;
  s.stepDeg = 5;
  for (int theta = 0; theta <= 180; theta += 5)
    for (int phi = 0; phi < 360; phi += 5) {
      const double t = theta * std::numbers::pi / 180, p = phi * std::numbers::pi / 180;
      s.gain.push_back(gain(std::sin(t) * std::cos(p), std::sin(t) * std::sin(p), std::cos(t)));
    }
  return s;
}

// A cardioid 1 + x: the sky takes 1/2 + sin(elevation)/4 of it. A beam forward of x^8 in front
// only: the sky alone when raised to the zenith, half of it along the horizon, as any pattern
// symmetric about the horizon gives.
TEST(SkyNoise, AntennaTemperatureOfKnownPatterns) {
  const yagi::NoiseTemperatures t{20, 350};
  const yagi::SkyNoiseIntegral cardioid(sphereOf([](double x, double, double) { return 1 + x; }));
  const yagi::SkyNoiseIntegral beam(sphereOf([](double x, double, double) { return x > 0 ? std::pow(x, 8) : 0; }));
  for (const double elevation : {0.0, 10.0, 30.0, 60.0, 90.0}) {
    const double share = 0.5 + std::sin(elevation * std::numbers::pi / 180) / 4;
    EXPECT_NEAR(cardioid.antennaTemperatureK(t, elevation), share * 20 + (1 - share) * 350, 0.5) << elevation;
  }
  EXPECT_NEAR(cardioid.antennaTemperatureK(t, 0), 185, 1e-9);
  EXPECT_NEAR(beam.antennaTemperatureK(t, 0), 185, 1e-9);
  EXPECT_NEAR(beam.antennaTemperatureK(t, 90), 20, 1e-9);
}

TEST(SkyNoise, GainOverTemperature) {
  EXPECT_NEAR(yagi::gainOverTemperatureDb(17.5, 100), -2.5, 1e-12);
  EXPECT_NEAR(yagi::gainOverTemperatureDb(20, 250), 20 - 23.9794, 1e-4);
}

}  // namespace
