/*
 * Runs computeDesign into the caller's optional before anything is drawn. An empty result sends
 * control to the too-many-elements screen, whose exit is turned into a ResultsOutcome. Otherwise
 * the waiting line and the two rows of stars around the greeting are printed, and proceed is
 * returned.
 */
#include "yagi/design_computation.h"

#include "console/console.h"

#include <string>

#include "shell/colour_roles.h"
#include "yagi/too_many_elements.h"

namespace yagi {

shell::ResultsOutcome showDesignComputation(console::Console& con, const YagiInputs& inputs,
                                            std::optional<YagiDesign>& design, const SpacingTable& referenceSpacings) {
  // The caller's design is overwritten even when the computation gives nothing, so *design holds a
  // value only after proceed.
  design = computeDesign(inputs, referenceSpacings);
  if (!design) {
    return showTooManyElements(con) == shell::SectionExit::toQuitConfirmation
               ? shell::ResultsOutcome::toQuitConfirmation
               : shell::ResultsOutcome::toMainMenu;
  }

  con.setColours(shell::colours::screenText);
  con.clearScreen();
  con.moveCursor(5, 17);
  con.printLine("***** PATIENTEZ S.V.P. PENDANT LE CALCUL *****");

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
