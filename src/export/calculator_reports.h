// The three feed calculators' results as text (the screens' lines, UTF-8) or JSON.
#pragma once

#include <string>

namespace exports {

enum class CalculatorFormat { text, json };

// Frequencies and factors have been accepted (0 < f <= 2310 MHz, 0 < factor < 1).
std::string writeFoldedDipole(float frequencyMhz, CalculatorFormat format);
std::string writeTMatch(float frequencyMhz, CalculatorFormat format);
std::string writeBalun(float frequencyMhz, float velocityFactor, CalculatorFormat format);

}  // namespace exports
