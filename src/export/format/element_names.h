// The names of a design's elements in the machine-readable outputs and on the drawing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace exports {

// "reflector", "driven", "director1"... for element i, reflector first.
std::string elementKeyOf(int i);
// "R", "DR", "D1"... for element i, reflector first.
std::string elementShortNameOf(int i);
// The short names of elements (indices, reflector 0) joined by a separator: "R, DR, D1".
std::string elementShortNamesOf(const std::vector<std::size_t>& elements, std::string_view separator = ", ");

}  // namespace exports
