/*
 * Runs the folded dipole section as a fixed sequence of screens: an introduction, a loop of
 * designs, an offer of a worked example at 1296 MHz, and the example itself. Each design takes a
 * centre frequency, computes the dimensions with computeFoldedDipole and prints them through
 * foldedDipoleLines, followed by a suggested tube diameter and a drawing. Answers are matched
 * against single letters with shell::isLetter. At each question, Q ends the section with the quit
 * confirmation, and N leaves to the main menu at the introduction and at the example offer. The
 * example's figures are fixed text, not computed.
 */
#include "feed/folded_dipole.h"

#include "console/console.h"

#include <initializer_list>
#include <string>

#include "feed/frequency_prompt.h"
#include "model/feed/folded_dipole_design.h"
#include "model/feed/folded_dipole_lines.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/result_line_screen.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace feed {

namespace {

using shell::SectionExit;

// This returns the raw answer; runFoldedDipole decides what it means.
std::string askIntroduction(console::Console& con) {
  con.clearScreen();
  con.setColours(shell::colours::screenText);
  con.printLine();
  printHeaderLine(con);
  con.printLine();
  con.printLine();
  shell::printLines(con, {
                             "                   ***** CONCEPTION D'UN DIPOLE REPLIÉ *****"_cp437,
                             ""_cp437,
                             " Les antennes équipées d'un dipôle replié et d'un balun coaxial 4:1 conçues"_cp437,
                             " avec ce programme ont toujours donné des résultats honorables. Le dipôle"_cp437,
                             " replié est symétrique et a une impédance approximative de 200 ohms."_cp437,
                             " Le diamètre des tubes n'est pas critique, pas plus que l'écart entre le brin"_cp437,
                             " inférieur et le brin supérieur, écart qui pourra être compris entre 0.02 et "_cp437,
                             " 0.1 Lambda. La longueur hors-tout du dipôle replié fera toujours 0.473 Lambda."_cp437,
                             " L'usage de RG 141/U pour le balun est hautement recommandé de 432 MHz jusqu'à "_cp437,
                             " 2304 MHz."_cp437,
                             ""_cp437,
                             " Vous pouvez également employer un élément alimenté (T-MATCH) avec un balun"_cp437,
                             " 4:1 ou un dipôle simple et un balun courant 1:1. Les résultats seront"_cp437,
                             " identiques. Les informations sur les baluns proviennent de :"_cp437,
                             ""_cp437,
                             "                        QST, juin 1991,      page 30"_cp437,
                             "                        QST, septembre 1993, page 77"_cp437,
                             "                         CQ, janvier 1993,   page 30"_cp437,
                         });
  con.setColours(shell::colours::prompt);
  // The question is placed at (24, 22), below the text.
  con.moveCursor(24, 22);
  return con.askText("Souhaitez-vous continuer  <O/N/Q>  "_cp437);
}

// The frequency prompt, repeated after a refused value.
void printFrequencyHeading(console::Console& con) {
  // Unlike the coaxial balun's heading, this one includes the header line with the time.
  con.printLine();
  printHeaderLine(con);
  con.printLine();
}

// One design; returns the answer to the offer of another one.
std::string runDesign(console::Console& con) {
  // The result lines follow the frequency prompt directly, with no screen clear in between.
  const float centreFrequencyMhz =
      askCentreFrequency(con, printFrequencyHeading, "  Fréquence centrale du dipôle replié souhaitée, en MHz "_cp437);
  shell::printResultLines(con, foldedDipoleLines(centreFrequencyMhz, computeFoldedDipole(centreFrequencyMhz)));
  // The diameter advice and the drawing are the same at every frequency.
  shell::printLines(con, {
                             ""_cp437,
                             "  Le diamètre de tube suggéré est de 2 à 5 mm soit 0.079 à 0.197 pouce"_cp437,
                             "  (utiliser des diamètres inférieurs pour les fréquences plus hautes)."_cp437,
                             ""_cp437,
                             "            |<----------------- Longueur hors-tout ----------------->|"_cp437,
                             "            |  ____________________________________________________  |"_cp437,
                             "            | /    |                                               \\ |"_cp437,
                             "            |/     | Écart entre brins inférieur et supérieur       \\|"_cp437,
                             "            |\\     |                                                /|"_cp437,
                             "               \\-----------------------O  O-----------------------/"_cp437,
                             "                                 Ligne symétrique"_cp437,
                             ""_cp437,
                         });
  con.setColours(shell::colours::prompt);
  return con.askText("          Souhaitez-vous concevoir un autre dipôle replié <O/N/Q> "_cp437);
}

// This offer is reached only after the design loop ends with N.
std::string askExampleOffer(console::Console& con) {
  con.printLine();
  con.printLine();
  con.setColours(shell::colours::prompt);
  return con.askText("  Souhaitez-vous voir un dipôle replié type en 1296 MHz <O/N/Q>"_cp437);
}

// The example is printed as it stands and does not depend on any frequency the user typed.
std::string askAfterExample(console::Console& con) {
  shell::printLines(con, {
                             ""_cp437,
                             "                            ***** EXEMPLE *****"_cp437,
                             ""_cp437,
                             "                  COMBINAISON SIMPLE DIPOLE REPLIÉ / BALUN "_cp437,
                             ""_cp437,
                             "      Fréquence ............... =    1296 MHz"_cp437,
                             ""_cp437,
                             "      Longueur hors-tout ...... =    110 mm soit 4.330 pouces"_cp437,
                             ""_cp437,
                             "      Diamètre élément alimenté =    2 - 3 mm soit 0.079 - 0.118 pouce"_cp437,
                             ""_cp437,
                             "      Ecart brins SUP/INF ..... =    18 mm soit 0.709 pouce"_cp437,
                             ""_cp437,
                             "      Connecteur .............. =    Type N - châssis"_cp437,
                             ""_cp437,
                             "      BALUN = coaxial semi-rigide 50 ohms (ex: RG-141/U),"_cp437,
                             "              88 mm soit 3.464 pouces de longueur (hors conducteur) "_cp437,
                             ""_cp437,
                             ""_cp437,
                             "      (source = P 9-7, ARRL UHF/MICROWAVE EXPERIMENTER'S MANUAL)"_cp437,
                             ""_cp437,
                         });
  con.setColours(shell::colours::prompt);
  con.printLine();
  con.printLine();
  return con.askText("             Souhaitez-vous revenir au menu principal <O/Q> "_cp437);
}

// This leaves the screen cleared and in text colours before the main menu; the quit paths skip it.
void leaveToMainMenu(console::Console& con) {
  con.clearScreen();
  con.setColours(shell::colours::screenText);
}

}  // namespace

SectionExit runFoldedDipole(console::Console& con) {
  const std::string introductionAnswer = askIntroduction(con);
  con.setColours(shell::colours::screenText);
  // N leaves to the main menu, Q to the quit confirmation, and any other answer, O included, goes
  // on to the designs.
  if (shell::isLetter(introductionAnswer, 'N')) {
    leaveToMainMenu(con);
    return SectionExit::toMainMenu;
  }
  if (shell::isLetter(introductionAnswer, 'Q')) return SectionExit::toQuitConfirmation;

  // Designs repeat until the answer is N or Q; any other answer starts another design.
  for (;;) {
    const std::string answer = runDesign(con);
    if (shell::isLetter(answer, 'Q')) return SectionExit::toQuitConfirmation;
    if (shell::isLetter(answer, 'N')) break;
  }
  con.clearScreen();
  con.setColours(shell::colours::screenText);

  const std::string offerAnswer = askExampleOffer(con);
  // The same three-way rule as the introduction applies: N returns to the main menu, Q quits, and
  // anything else shows the example.
  if (shell::isLetter(offerAnswer, 'N')) {
    leaveToMainMenu(con);
    return SectionExit::toMainMenu;
  }
  if (shell::isLetter(offerAnswer, 'Q')) return SectionExit::toQuitConfirmation;
  con.clearScreen();
  con.setColours(shell::colours::screenText);

  // Only Q matters here; any other answer, O included, returns to the main menu.
  if (shell::isLetter(askAfterExample(con), 'Q')) return SectionExit::toQuitConfirmation;
  leaveToMainMenu(con);
  return SectionExit::toMainMenu;
}

}  // namespace feed
