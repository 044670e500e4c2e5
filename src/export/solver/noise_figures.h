// The antenna's noise temperature and G/T from the solver's whole sphere: at the chosen elevation
// and at every 5 degrees from 0 to 90, with the sky and the earth of the band unless given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/yagi/sky_noise.h"

namespace exports {

struct NoiseSettings {
  std::optional<float> skyTemperatureK;    // the band's when not given
  std::optional<float> earthTemperatureK;  // the band's when not given
  float elevationDeg = 30;
};

inline constexpr float defaultElevationDeg = 30;
inline constexpr int elevationStepDeg = 5;

struct NoiseAtElevation {
  float elevationDeg = 0;
  float antennaTemperatureK = 0;  // to 0.1 K
  float gOverTDb = 0;             // to 0.01 dB/K
};

struct NoiseFigures {
  float skyTemperatureK = 0;  // to 0.1 K, as the integral takes it
  float earthTemperatureK = 0;
  NoiseAtElevation chosen;
  std::vector<NoiseAtElevation> elevations;  // 0, 5, ..., 90
};

// Nothing when the sphere is not complete().
std::optional<NoiseFigures> noiseFiguresOf(const yagi::SphereGains& sphere, float gainDbi, double frequencyMhz,
                                           const NoiseSettings& settings);

// {skyTemperatureK, earthTemperatureK, elevationDeg, antennaTemperatureK, gOverTDb, elevations: [...]}
// as a JSON object at `depth`.
std::string noiseJson(const NoiseFigures& noise, int depth);

}  // namespace exports
