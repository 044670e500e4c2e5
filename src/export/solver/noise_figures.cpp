/*
 * Turns a complete whole-sphere gain pattern into noise figures. The sky and earth temperatures
 * come from the settings, or from the band at the frequency rounded to 0.1 K. One SkyNoiseIntegral
 * built from the sphere is then evaluated at the chosen elevation and at each step from 0 to 90
 * degrees. noiseJson writes these figures as a JSON object whose elevations array holds one object
 * per row.
 */
#include "export/solver/noise_figures.h"

#include <cmath>

#include "export/format/json_writer.h"

namespace exports {

namespace {

float roundedTo(double value, double step) { return static_cast<float>(std::round(value / step) * step); }

NoiseAtElevation noiseAt(const yagi::SkyNoiseIntegral& integral, const yagi::NoiseTemperatures& t, float gainDbi,
                         float elevationDeg) {
  const double kelvin = integral.antennaTemperatureK(t, elevationDeg);
  // G/T is computed from the unrounded temperature, then each figure is rounded on its own: the
  // temperature to 0.1 K, G/T to 0.01 dB/K.
  return {elevationDeg, roundedTo(kelvin, 0.1), roundedTo(yagi::gainOverTemperatureDb(gainDbi, kelvin), 0.01)};
}

std::string rowJson(const NoiseAtElevation& row, int depth) {
  JsonObject object(depth);
  object.number("elevationDeg", row.elevationDeg)
      .number("antennaTemperatureK", row.antennaTemperatureK)
      .number("gOverTDb", row.gOverTDb);
  return object.close();
}

}  // namespace

std::optional<NoiseFigures> noiseFiguresOf(const yagi::SphereGains& sphere, float gainDbi, double frequencyMhz,
                                           const NoiseSettings& settings) {
  if (!sphere.complete()) return std::nullopt;
  const yagi::NoiseTemperatures band = yagi::bandTemperaturesAt(frequencyMhz);
  NoiseFigures noise;
  // A given temperature is used as it stands and only the band's is rounded; either way the
  // integral and the JSON see the same value.
  noise.skyTemperatureK = settings.skyTemperatureK ? *settings.skyTemperatureK : roundedTo(band.skyK, 0.1);
  noise.earthTemperatureK = settings.earthTemperatureK ? *settings.earthTemperatureK : roundedTo(band.earthK, 0.1);
  const yagi::NoiseTemperatures used{noise.skyTemperatureK, noise.earthTemperatureK};
  const yagi::SkyNoiseIntegral integral(sphere);
  noise.chosen = noiseAt(integral, used, gainDbi, settings.elevationDeg);
  // With a step of 5 this makes 19 rows (0, 5, ..., 90); the chosen elevation is computed
  // separately even when it equals one of them.
  for (int elevation = 0; elevation <= 90; elevation += elevationStepDeg)
    noise.elevations.push_back(noiseAt(integral, used, gainDbi, static_cast<float>(elevation)));
  return noise;
}

std::string noiseJson(const NoiseFigures& noise, int depth) {
  // The array is built one level below the object and its rows one level below the array.
  JsonArray rows(depth + 1);
  for (const NoiseAtElevation& row : noise.elevations) rows.raw(rowJson(row, depth + 2));
  JsonObject object(depth);
  object.number("skyTemperatureK", noise.skyTemperatureK)
      .number("earthTemperatureK", noise.earthTemperatureK)
      .number("elevationDeg", noise.chosen.elevationDeg)
      .number("antennaTemperatureK", noise.chosen.antennaTemperatureK)
      .number("gOverTDb", noise.chosen.gOverTDb)
      .raw("elevations", rows.close());
  return object.close();
}

}  // namespace exports
