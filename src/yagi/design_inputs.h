// The input dialogue of the Yagi designer.
#pragma once

#include "console/console_fwd.h"
#include "model/yagi/yagi_inputs.h"

namespace yagi {

enum class DesignInputsOutcome {
  complete,         // every answer accepted
  tooManyElements,  // more than 48 elements; the screen has just been cleared
};

// The restart point of the dialogue: cleared screen and title.
void restartYagiInput(console::Console& con);

// Asks frequency, element count, units, diameters and mounting on one screen until every answer
// is accepted (a refused answer starts again from the first question) or the count is above 48.
DesignInputsOutcome collectDesignInputs(console::Console& con, YagiInputs& inputs);

}  // namespace yagi
