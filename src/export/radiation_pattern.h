// The radiation pattern of a design from the NEC-2 solver.
#pragma once

#include <string>

#include "export/nec2c_output.h"

namespace exports {

// Runs the deck's pattern cards through nec2c and reads the two cuts back. Throws
// std::runtime_error with a French message (UTF-8) when the solver fails.
RadiationPattern solvePattern(const std::string& nec2cPath, const std::string& deck);

}  // namespace exports
