/*
 * Picks round axis steps and their tick labels. axisOf anchors or widens the range and hands it to
 * axisCovering, which picks a step with roundStepOf and snaps the start down to a multiple of it;
 * tickText prints a value with the decimals its step needs.
 */
#include "export/drawing/plot_axis.h"

#include <algorithm>
#include <cmath>

#include "export/drawing/drawing_numbers.h"
#include "export/format/number_text.h"

namespace exports {

double roundStepOf(double span, int wanted) {
  const double rough = span / wanted;
  // The power of ten at or below the rough step: a span of 7 over 4 steps gives rough 1.75,
  // magnitude 1, and the loop returns 2.
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 5.0})
    if (rough <= m * magnitude * (1 + 1e-9)) return m * magnitude;
  return 10 * magnitude;
}

Axis axisOf(double low, double high, double minimumSpan, std::optional<double> lowest) {
  if (lowest) low = *lowest;
  // With low 1.2, high 1.4, minimum span 0.5 and lowest 1: low becomes 1, the span 0.4 is too
  // small, so high becomes 1.5.
  if (high - low < minimumSpan) {
    const double middle = (low + high) / 2;
    low = lowest ? *lowest : middle - minimumSpan / 2;
    high = low + minimumSpan;
  }
  return axisCovering(low, high, 4);
}

Axis axisCovering(double low, double high, int wanted) {
  const double step = roundStepOf(std::max(high - low, 1e-9), wanted);
  const double from = std::floor(low / step + 1e-9) * step;
  // The step count is rounded up so that to() reaches high, and is at least one.
  const int steps = std::max(1, static_cast<int>(std::ceil((high - from) / step - 1e-9)));
  return {from, step, steps};
}

std::string tickText(double value, double step) {
  // Steps of 1 or more print whole numbers; 0.5 gives ceil(0.301) = 1 decimal, 0.05 gives 2,
  // capped at 6.
  const int decimals = step >= 1 - 1e-9 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
  if (std::abs(value) < step * 1e-6) value = 0;  // no "-0.0"
  return decimals == 0 ? wholeText(value) : fixedText(value, decimals);
}

}  // namespace exports
