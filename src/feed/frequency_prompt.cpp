/*
 * Shared screen parts of the feed calculators: the header line with its time label, and a prompt
 * loop that redraws the calculator's heading until the typed frequency is accepted.
 */
#include "feed/frequency_prompt.h"

#include "console/console.h"

#include "model/bands.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"

namespace feed {

void printHeaderLine(console::Console& con) { shell::printHeaderLine(con, "    Heure : "); }

float askCentreFrequency(console::Console& con, PrintHeading printHeading, std::string_view question) {
  for (;;) {
    con.clearScreen();
    con.setColours(shell::colours::screenText);
    printHeading(con);
    const float centreFrequencyMhz = con.askNumber(question);
    if (model::isAcceptedFrequency(centreFrequencyMhz)) return centreFrequencyMhz;
    shell::errorBeep(con);
  }
}

}  // namespace feed
