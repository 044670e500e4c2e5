// What a design accepted by the checks may still hold that the method does not vouch for: the
// command line, the JSON, the drawing and the design form say it; the figures stay as computed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/yagi/design.h"

namespace yagi {

enum class WarningCode {
  elementDiameterOutsideMethod,  // thinner than thinnestMethodElementWl or thicker than thickestMethodElementWl
  directorNotShorter,            // a director at least as long as the driven element
};

// The range of element diameters the method's director table is made for, in wavelengths.
inline constexpr double thinnestMethodElementWl = 0.001;
inline constexpr double thickestMethodElementWl = 0.05;

struct DesignWarning {
  WarningCode code;
  std::string message;              // one French sentence, CP437: the pattern filled with the values
  std::string_view pattern;         // the French sentence with "{}" for the values, marked for the catalogs
  std::vector<std::string> values;  // CP437 figures with their units
};

// The warning's sentence from a pattern (the warning's own or its translation) and its values.
std::string filledWarning(std::string_view pattern, const DesignWarning& warning);

// The code as the JSON names it ("elementDiameterOutsideMethod").
std::string_view codeNameOf(WarningCode code);

// The design's warnings, in the order above; none for a design within the method.
std::vector<DesignWarning> designWarnings(const YagiDesign& design);

}  // namespace yagi
