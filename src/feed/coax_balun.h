#pragma once

#include "console/console.h"
#include "shell/program_state.h"
#include "shell/section_exit.h"

namespace feed {

shell::SectionExit runCoaxBalun(console::Console& con, shell::ProgramState& state);

}  // namespace feed
