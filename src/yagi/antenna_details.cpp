// The antenna details screen: the one-screen summary of a computed design.
#include <string>

#include "console/console.h"
#include "model/yagi/result_lines.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "text/cp437.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"

using namespace cp437::literals;

namespace yagi {

// Writes the antenna details lines, then asks at row 24, column 11 whether to go on: "N" clears
// the screen and returns toMainMenu, "Q" returns toQuitConfirmation without clearing, and any
// other answer proceeds.
shell::ResultsOutcome showAntennaDetails(console::Console& con, const YagiDesign& design) {
  writeLines(con, antennaDetailsLines(design));

  con.setColours(shell::colours::prompt);
  con.moveCursor(24, 11);
  const std::string answer = con.askText("Continuer avec ces valeurs (<─┘=Oui N=Non ou Q=Quit) :  "_cp437);
  if (shell::isLetter(answer, 'N')) {
    con.clearScreen();
    return shell::ResultsOutcome::toMainMenu;
  }
  if (shell::isLetter(answer, 'Q')) return shell::ResultsOutcome::toQuitConfirmation;
  return shell::ResultsOutcome::proceed;
}

}  // namespace yagi
