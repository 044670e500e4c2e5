// Menu choice 1: the Yagi designer, from the dialogue to the last result screen.
#pragma once

#include "console/console_fwd.h"
#include "shell/section_exit.h"

namespace yagi {

// One visit of the designer: its design record lives for this visit only.
shell::SectionExit runYagiDesigner(console::Console& con);

}  // namespace yagi
