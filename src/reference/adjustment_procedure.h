// Menu choice 5: advice on matching and adjusting a Yagi built from the results.
#pragma once

#include "console/console_fwd.h"
#include "shell/section_exit.h"

namespace reference {

shell::SectionExit runAdjustmentProcedure(console::Console& con);

}  // namespace reference
