// The solver's verdict on a design: the program's NEC-2 deck run once through nec2c, every
// frequency of its sweep in that one run.
#pragma once

#include <string>

#include "export/solver/nec2c_output.h"
#include "model/yagi/design.h"

namespace exports {

// Throws std::runtime_error with a French message (UTF-8) when the solver fails or its output
// lacks what the deck asks for.
SolverResult solveDesign(const std::string& nec2cPath, const yagi::YagiDesign& design);

}  // namespace exports
