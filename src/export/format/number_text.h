// Numbers for files that other programs read: the same text in every locale and every build
// (the program keeps LC_NUMERIC at "C").
#pragma once

#include <string>

namespace exports {

// The shortest text in %g form that reads back to the same single-precision value ("144",
// "0.5", "1e+20").
std::string shortestText(float value);

// A fixed number of decimals, always with a point ("0.500000"), never "-0.0".
std::string fixedText(double value, int decimals);

}  // namespace exports
