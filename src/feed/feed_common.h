// What the three feed calculators share: the frequency rule and the header line.
#pragma once

#include "console/console.h"

namespace feed {

// A typed centre frequency is accepted when above 0 and not above 2310 MHz.
bool isAcceptedCentreFrequency(float centreFrequencyMhz);

// Free-space wavelength in metres, computed in double and stored in single precision.
float computeWavelengthM(float centreFrequencyMhz);

// "Programme - YAGOPLAN" with the date and the time of day, then a line end.
void printHeaderLine(console::Console& con);

}  // namespace feed
