// The last result screens: spacing of neighbouring elements, positions along the boom and the
// boom length to build.
#include <string>

#include "console/console.h"
#include "model/yagi/result_lines.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/result_line_screen.h"
#include "text/cp437.h"
#include "yagi/result_screens.h"
#include "yagi/results_file.h"

using namespace cp437::literals;

namespace yagi {

// Only an exact N or n skips the spacing table, and only Q or q quits. Every other answer, O
// included, clears the screen and shows the table, leaving the prompt colours set for the next
// question.
shell::ResultsOutcome showElementSpacing(console::Console& con, const YagiDesign& design) {
  con.setColours(shell::colours::prompt);
  con.printLine();
  con.printLine();
  con.moveCursor(24, 14);
  const std::string answer = con.askText("Continuer avec l'espacement des éléments  <O/N/Q>  "_cp437);
  if (answer == "N" || answer == "n") return shell::ResultsOutcome::proceed;
  if (answer == "Q" || answer == "q") return shell::ResultsOutcome::toQuitConfirmation;

  con.clearScreen();
  con.setColours(shell::colours::screenText);
  writeLines(con, elementSpacingLines(design));
  con.setColours(shell::colours::prompt);
  return shell::ResultsOutcome::proceed;
}

shell::ResultsOutcome showProgressiveSpacing(console::Console& con, const YagiDesign& design) {
  // Only Q leads away. Every other answer shows the positions along the boom and waits for a key
  // before proceeding.
  con.moveCursor(24, 17);
  const std::string answer = con.askText("Continuer avec l'espacement progressif <O/Q>  ");
  if (shell::isLetter(answer, 'Q')) return shell::ResultsOutcome::toQuitConfirmation;

  con.clearScreen();
  con.setColours(shell::colours::screenText);
  writeLines(con, progressiveSpacingLines(design));
  shell::keyPause(con);
  return shell::ResultsOutcome::proceed;
}

shell::SectionExit showRequiredBoomLength(console::Console& con, const YagiDesign& design) {
  con.clearScreen();
  writeLines(con, requiredBoomLengthLines(design));

  con.moveCursor(20, 10);
  con.setColours(shell::colours::prompt);
  con.printText("Appuyez sur une touche pour revenir au début du programme !"_cp437, false);
  con.waitForKey();
  con.setColours(shell::colours::screenText);
  shell::printResultLine(con, ResultLine("\f"));
  // Every open file, the results file among them, is closed only after the key wait and the
  // form-feed line.
  con.closeAllFiles();
  con.setColours(shell::colours::plain);
  // The last screen always returns to the menu, because it offers no quit.
  return shell::SectionExit::toMainMenu;
}

}  // namespace yagi
