// Menu choice 2: the folded dipole with branches of equal diameter.
#pragma once

#include "console/console_fwd.h"
#include "shell/section_exit.h"

namespace feed {

shell::SectionExit runFoldedDipole(console::Console& con);

}  // namespace feed
