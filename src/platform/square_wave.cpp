/*
 * Builds the mono 16-bit samples of one tone as a square wave of amplitude ±squareWaveAmplitude.
 */
#include "platform/square_wave.h"

#include <cmath>

#include "platform/platform.h"

namespace platform {

std::vector<std::int16_t> squareWave(int frequencyHz, int durationTicks, int sampleRate) {
  // Example: 18 ticks at 44100 Hz is 18 / 18.2 × 44100 ≈ 43615.4, rounded to 43615 samples.
  const auto count = static_cast<std::size_t>(std::llround(durationTicks / toneTicksPerSecond * sampleRate));
  std::vector<std::int16_t> samples(count, 0);
  // Silence keeps the full sample count, so a rest still lasts its duration in the queue.
  if (frequencyHz <= 0 || 2.0 * frequencyHz >= sampleRate) return samples;
  const double cyclesPerSample = static_cast<double>(frequencyHz) / sampleRate;
  for (std::size_t i = 0; i < count; ++i) {
    const double phase = static_cast<double>(i) * cyclesPerSample;
    // The first half of each cycle is positive and the second negative: at 441 Hz and 44100 Hz
    // (0.01 cycle per sample), samples 0-49 are +6000 and samples 50-99 are -6000.
    samples[i] =
        phase - std::floor(phase) < 0.5 ? squareWaveAmplitude : static_cast<std::int16_t>(-squareWaveAmplitude);
  }
  return samples;
}

}  // namespace platform
