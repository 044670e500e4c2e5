// The input dialogue of the Yagi designer.
#pragma once

#include "console/console.h"
#include "yagi/design.h"

namespace yagi {

enum class DesignInputsOutcome {
  boomCorrectionNeeded,  // complete, mounting code 1 or 2
  noBoomCorrection,      // complete, mounting code 0
  tooManyElements,       // more than 48 elements; the screen has just been cleared
};

// The dialogue's checks: a frequency above 0 and within the highest band; a whole count of at
// least two elements; an element diameter below 0.36 wavelength (after setElementDiameter).
bool isAcceptedDesignFrequency(float frequencyMhz);
bool isAcceptedElementCount(float count);
bool isAcceptedElementDiameter(const YagiDesign& design);

// The restart point of the dialogue: cleared screen and title.
void restartYagiInput(console::Console& con);

// Asks frequency, element count, units, diameters and mounting on one screen until every answer
// is accepted (a refused answer starts again from the first question) or the count is above 48.
DesignInputsOutcome collectDesignInputs(console::Console& con, YagiDesign& design);

}  // namespace yagi
