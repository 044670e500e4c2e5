// What the three feed calculators share on screen: the header line and the frequency prompt.
#pragma once

#include <string_view>

#include "console/console_fwd.h"

namespace feed {

// "Programme - YAGOPLAN" with the date and the time of day, then a line end.
void printHeaderLine(console::Console& con);

// Clears the screen, prints the calculator's heading and asks the question until the answer is
// an accepted frequency; a refused one gives the error tones and a fresh screen.
using PrintHeading = void (*)(console::Console&);
float askCentreFrequency(console::Console& con, PrintHeading printHeading, std::string_view question);

}  // namespace feed
