#pragma once

#include "console/console.h"
#include "shell/program_state.h"
#include "shell/section_exit.h"

namespace reference {

shell::SectionExit runAdjustmentProcedure(console::Console& con, shell::ProgramState& state);

}  // namespace reference
