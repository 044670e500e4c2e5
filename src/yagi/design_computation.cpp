#include "yagi/design_computation.h"

#include <string>

#include "yagi/design.h"
#include "yagi/too_many_elements.h"

namespace yagi {

shell::ResultsOutcome computeDesign(console::Console& con, shell::ProgramState& state) {
  YagiDesign& design = state.design;
  if (!computeSpacingsAndBeamWidths(design, state.referenceSpacingMm)) {
    return showTooManyElements(con) == shell::SectionExit::toQuitConfirmation
               ? shell::ResultsOutcome::toQuitConfirmation
               : shell::ResultsOutcome::toMainMenu;
  }

  con.setColours(14, 1);
  con.clearScreen();
  con.moveCursor(5, 17);
  con.printLine("***** PATIENTEZ S.V.P. PENDANT LE CALCUL *****");

  computeElementLengths(design);

  const std::string stars(74, '*');
  con.moveCursor(12, 4);
  con.printLine(stars);
  con.printLine();
  con.setColours(15, 1);
  con.printLine("                 ***** Coucou, c'est Dorvalin, Q9ZXQ ! *****");
  con.printLine();
  con.setColours(14, 1);
  con.moveCursor(16, 4);
  con.printLine(stars);
  return shell::ResultsOutcome::proceed;
}

}  // namespace yagi
