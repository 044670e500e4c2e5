// The DL6WU computation with its waiting line and closing box.
#pragma once

#include "console/console.h"
#include "shell/section_exit.h"
#include "yagi/design.h"

namespace yagi {

// Computes the design into design; proceed, or the exit of the too-many-elements screen
// when the boom is longer than 18 wavelengths.
shell::ResultsOutcome computeDesign(console::Console& con, YagiDesign& design);
// The same from another table of reference spacings.
shell::ResultsOutcome computeDesign(console::Console& con, YagiDesign& design, const Table& spacingsMm);

}  // namespace yagi
