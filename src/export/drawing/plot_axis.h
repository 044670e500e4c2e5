// A plot's axis in round steps (1, 2 or 5 times a power of ten) and the text of its values.
#pragma once

#include <optional>
#include <string>

namespace exports {

// The smallest round step that cuts `span` into at most `wanted` steps.
double roundStepOf(double span, int wanted);

// Round steps holding [low, high], at least `minimumSpan` wide, about four of them.
struct Axis {
  double from;
  double step;
  int steps;
  double to() const { return from + step * steps; }
};

// Round steps covering [low, high], about `wanted` of them.
Axis axisCovering(double low, double high, int wanted);

// From `lowest` when there is one (the standing-wave ratio's axis starts at 1).
Axis axisOf(double low, double high, double minimumSpan, std::optional<double> lowest = std::nullopt);

// A value of the axis with as many decimals as its step needs.
std::string tickText(double value, double step);

}  // namespace exports
