#pragma once

#include "console/console.h"
#include "shell/program_state.h"
#include "shell/section_exit.h"

namespace yagi {

shell::SectionExit runYagiDesigner(console::Console& con, shell::ProgramState& state);

}  // namespace yagi
