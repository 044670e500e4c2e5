/*
 * Runs the T-match section: an introduction page with a schematic and a yes/no question, then a
 * design screen that asks a frequency and prints the computed lengths. askIntroduction and
 * runDesign each return the typed answer as it stands, and runTMatch reads only its letter through
 * shell::isLetter to pick a SectionExit. printTitleBlock heads the introduction and is also the
 * heading callback that askCentreFrequency redraws after every refused frequency, so both screens
 * keep the same top rows.
 */
#include "feed/t_match.h"

#include "console/console.h"

#include <string>

#include "feed/frequency_prompt.h"
#include "model/feed/t_match_design.h"
#include "model/feed/t_match_lines.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/result_line_screen.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace feed {

namespace {

using shell::SectionExit;

// Blank line, header, blank line, title, blank line: the frequency prompt's redraws repeat this
// block, so changing it moves every row below on both screens.
void printTitleBlock(console::Console& con) {
  con.printLine();
  printHeaderLine(con);
  con.printLine();
  con.printLine("                             ***** T - MATCH *****"_cp437);
  con.printLine();
}

std::string askIntroduction(console::Console& con) {
  con.setColours(shell::colours::screenText);
  con.clearScreen();
  printTitleBlock(con);
  for (std::string_view line : {
           "  Le T-Match à alimentation symétrique est l'un des moyens d'alimentation"_cp437,
           "  d'un dipôle équilibré. Un simple balun 4:1 utilisé avec ce T-Match permet"_cp437,
           "  d'assurer cette fonction. L'ensemble dipôle équilibré, T-Match et balun 4:1"_cp437,
           "  peut être remplacé par un dipôle replié et un balun 4:1."_cp437,
           "  Pour construire puis vérifier un balun coaxial 4:1, voir la section"_cp437,
           "  \"Calculer des Baluns en câble coaxial\"."_cp437,
           ""_cp437,
           "  Le réglage d'un T-Match et d'un balun 4:1 est simple : ajuster la position"_cp437,
           "  des ponts jusqu'à obtenir un ROS acceptable. Pour atteindre le ROS le plus"_cp437,
           "  bas, il peut être nécessaire de retoucher la longueur de l'élément alimenté."_cp437,
           "  Après cette retouche, reprendre le réglage des ponts pour ramener le ROS au"_cp437,
           "  minimum."_cp437,
           ""_cp437,
           "  SCHÉMA :                      Dipôle équilibré"_cp437,
           "                  --------------------------------------------"_cp437,
           "                          |                           |  Ponts"_cp437,
           "                        ---------------O O---------------"_cp437,
           "                                Ligne symétrique         Bras"_cp437,
       })
    con.printLine(line);
  // The cursor stands on row 24: this line end scrolls the whole page up by one row.
  con.printLine();
  con.setColours(shell::colours::prompt);
  // Row 24, column 8: the question goes on the bottom row that the scroll above has just freed.
  con.moveCursor(24, 8);
  return con.askText("Voulez-vous calculer un T-MATCH pour un dipôle équilibré <O/N> "_cp437);
}

// Frequency prompt loop, then the rows built by tMatchLines from computeTMatch's result; the
// returned answer decides between the menu and the quit confirmation.
std::string runDesign(console::Console& con) {
  const float centreFrequencyMhz =
      askCentreFrequency(con, printTitleBlock, "      Fréquence de l'antenne (MHz) "_cp437);
  shell::printResultLines(con, tMatchLines(centreFrequencyMhz, computeTMatch(centreFrequencyMhz)));
  con.setColours(shell::colours::prompt);
  con.moveCursor(24, 14);
  return con.askText("Souhaitez-vous revenir au menu principal  <O/Q>  "_cp437);
}

}  // namespace

SectionExit runTMatch(console::Console& con) {
  // Both ways back to the menu leave the screen as it stands.
  if (shell::isLetter(askIntroduction(con), 'N')) return SectionExit::toMainMenu;
  // Only an answer that isLetter takes as Q leads to the quit confirmation; every other answer
  // returns to the main menu.
  if (shell::isLetter(runDesign(con), 'Q')) return SectionExit::toQuitConfirmation;
  return SectionExit::toMainMenu;
}

}  // namespace feed
