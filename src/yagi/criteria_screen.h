// The criteria screen that sums up the design wishes, and the boom-limit screen.
#pragma once

#include "console/console_fwd.h"
#include "model/yagi/design.h"
#include "model/yagi/yagi_inputs.h"
#include "shell/section_exit.h"

namespace yagi {

// Shows the wishes and asks for acceptance: proceed, or toMainMenu on "N". A boom of 0.07
// wavelength or more goes on to the boom-limit screen instead.
shell::ResultsOutcome showCriteriaScreen(console::Console& con, const YagiInputs& inputs);

// The maximum boom of every band; "O" goes back to the menu, anything else to the quit
// confirmation. boomRemainingInches is the boom diameter as the criteria screen showed it.
shell::ResultsOutcome showBoomLimitScreen(console::Console& con, const DesignBasis& basis, float boomRemainingInches);

}  // namespace yagi
