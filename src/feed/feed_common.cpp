/*
 * Checks a typed centre frequency, converts it to a wavelength as 299.792458 / MHz (144 MHz gives
 * 2.0819 m), and prints the header line with an hour label.
 */
#include "feed/feed_common.h"

#include "shell/prompts.h"

namespace feed {

bool isAcceptedCentreFrequency(float centreFrequencyMhz) {
  return centreFrequencyMhz > 0 && centreFrequencyMhz <= 2310;
}

float computeWavelengthM(float centreFrequencyMhz) {
  return static_cast<float>(299.792458 / double(centreFrequencyMhz));
}

void printHeaderLine(console::Console& con) { shell::printHeaderLine(con, "    Heure : "); }

}  // namespace feed
