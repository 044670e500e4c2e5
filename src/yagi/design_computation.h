// The DL6WU computation with its waiting line and closing box.
#pragma once

#include "console/console.h"
#include "shell/program_state.h"
#include "shell/section_exit.h"

namespace yagi {

// Computes the design into state.design; proceed, or the exit of the too-many-elements screen
// when the boom is longer than 18 wavelengths.
shell::ResultsOutcome computeDesign(console::Console& con, shell::ProgramState& state);

}  // namespace yagi
