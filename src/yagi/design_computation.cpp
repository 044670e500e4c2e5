#include "yagi/design_computation.h"

#include <string>

#include "shell/colour_roles.h"
#include "yagi/design.h"
#include "yagi/too_many_elements.h"

namespace yagi {

shell::ResultsOutcome computeDesign(console::Console& con, YagiDesign& design) {
  return computeDesign(con, design, referenceSpacingMm);
}

shell::ResultsOutcome computeDesign(console::Console& con, YagiDesign& design, const Table& spacingsMm) {
  if (!computeSpacingsAndBeamWidths(design, spacingsMm)) {
    return showTooManyElements(con) == shell::SectionExit::toQuitConfirmation
               ? shell::ResultsOutcome::toQuitConfirmation
               : shell::ResultsOutcome::toMainMenu;
  }

  con.setColours(shell::colours::screenText);
  con.clearScreen();
  con.moveCursor(5, 17);
  con.printLine("***** PATIENTEZ S.V.P. PENDANT LE CALCUL *****");

  computeGain(design);
  computeElementLengths(design);

  const std::string stars(74, '*');
  con.moveCursor(12, 4);
  con.printLine(stars);
  con.printLine();
  con.setColours(shell::colours::prompt);
  con.printLine("                 ***** Coucou, c'est Dorvalin, Q9ZXQ ! *****");
  con.printLine();
  con.setColours(shell::colours::screenText);
  con.moveCursor(16, 4);
  con.printLine(stars);
  return shell::ResultsOutcome::proceed;
}

}  // namespace yagi
