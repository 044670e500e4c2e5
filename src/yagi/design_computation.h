// The DL6WU computation's screen: the waiting line and the closing box.
#pragma once

#include <optional>

#include "console/console_fwd.h"
#include "model/yagi/design.h"
#include "shell/section_exit.h"

namespace yagi {

// Computes the design of the accepted inputs into `design` behind the waiting line and the
// closing box: proceed, or the exit of the too-many-elements screen when the boom is longer
// than longestBoomWl.
shell::ResultsOutcome showDesignComputation(console::Console& con, const YagiInputs& inputs,
                                            std::optional<YagiDesign>& design,
                                            const SpacingTable& referenceSpacings = referenceSpacingMm);

}  // namespace yagi
