#include "feed/feed_common.h"

namespace feed {

bool isAcceptedCentreFrequency(float centreFrequencyMhz) {
  return centreFrequencyMhz > 0 && centreFrequencyMhz <= 2310;
}

float computeWavelengthM(float centreFrequencyMhz) {
  return static_cast<float>(299.792458 / double(centreFrequencyMhz));
}

void printHeaderLine(console::Console& con) {
  con.printItem("       Programme - YAGOPLAN     Date : "_cp437);
  con.printItem(con.dayFirstDateText());
  con.printItem("    Heure : "_cp437);
  con.printItem(con.currentTimeText());
  con.printLine();
}

}  // namespace feed
