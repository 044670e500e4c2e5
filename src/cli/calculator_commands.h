// The three feed calculators of the command line: their results as text or JSON.
#pragma once

#include <string>

namespace app {

enum class CalculatorFormat { text, json };

// Frequencies and factors have been accepted (0 < f <= 2310 MHz, 0 < factor < 1).
std::string writeFoldedDipole(float frequencyMhz, CalculatorFormat format);
std::string writeTMatch(float frequencyMhz, CalculatorFormat format);
std::string writeBalun(float frequencyMhz, float velocityFactor, CalculatorFormat format);

}  // namespace app
