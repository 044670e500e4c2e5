// The samples of a tone: a square wave of the tone's frequency and duration.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

inline constexpr std::int16_t squareWaveAmplitude = 6000;

// Mono 16-bit samples of `durationTicks` clock ticks at `sampleRate`; silence for 0 Hz and for
// a frequency at or above half the sample rate, which the device cannot reproduce.
std::vector<std::int16_t> squareWave(int frequencyHz, int durationTicks, int sampleRate);

}  // namespace platform
