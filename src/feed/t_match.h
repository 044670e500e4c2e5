// Menu choice 4: the T-match of a split dipole.
#pragma once

#include "console/console_fwd.h"
#include "shell/section_exit.h"

namespace feed {

shell::SectionExit runTMatch(console::Console& con);

}  // namespace feed
