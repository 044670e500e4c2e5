// The names of a design's elements in the machine-readable outputs and on the drawing.
#pragma once

#include <string>

namespace exports {

// "reflector", "driven", "director1"... for element i, reflector first.
std::string elementKeyOf(int i);
// "R", "DR", "D1"... for element i, reflector first.
std::string elementShortNameOf(int i);

}  // namespace exports
