// Menu choice 3: the half-wave coaxial balun, its cable table and its verification procedure.
#pragma once

#include "console/console_fwd.h"
#include "shell/section_exit.h"

namespace feed {

shell::SectionExit runCoaxBalun(console::Console& con);

}  // namespace feed
