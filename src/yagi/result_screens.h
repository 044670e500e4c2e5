// The result screens of the Yagi designer, in the order they run after the save dialogue.
#pragma once

#include "console/console_fwd.h"
#include "model/yagi/design.h"
#include "shell/section_exit.h"

namespace yagi {

// The details of the design on rows 4 to 24 and the question that ends them.
shell::ResultsOutcome showAntennaDetails(console::Console& con, const YagiDesign& design);
// The element lengths, then for elements through the boom the protrusion question and table.
shell::ResultsOutcome showElementLengths(console::Console& con, const YagiDesign& design);
// The shoulder-length dialogue and the protrusion of every element from the shoulder.
void showShoulderProtrusion(console::Console& con, const YagiDesign& design);
// The spacing question and, unless declined, the centre-to-centre spacings.
shell::ResultsOutcome showElementSpacing(console::Console& con, const YagiDesign& design);
// The progressive question and the position of every element along the boom.
shell::ResultsOutcome showProgressiveSpacing(console::Console& con, const YagiDesign& design);
// The boom length to build, the last key wait; closes the results file.
shell::SectionExit showRequiredBoomLength(console::Console& con, const YagiDesign& design);

}  // namespace yagi
