/*
 * Drives the program. runProgram shows the banner, asks once whether to go on, then calls
 * runMainMenu in an endless loop. Each visit closes files, lists the eight choices and reads one
 * answer. runChoice then dispatches that answer through menuEntries to a section function. A
 * section returns a SectionExit, and toQuitConfirmation sends the user to the quit confirmation
 * before the next visit. The program ends only when console::ProgramEnded propagates out of
 * runProgram.
 */
#include "app/main_menu.h"

#include "console/console.h"

#include <array>
#include <string_view>

#include "feed/coax_balun.h"
#include "feed/folded_dipole.h"
#include "feed/t_match.h"
#include "reference/adjustment_procedure.h"
#include "reference/material_sources.h"
#include "reference/wavelength_table.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/section_exit.h"
#include "text/cp437.h"
#include "yagi/yagi_designer.h"

using namespace cp437::literals;

namespace app {

using shell::SectionExit;

namespace {

// One blank framed row, used four times in the banner.
constexpr std::string_view frameEmptyLine =
    "      ║                                                                  ║"_cp437;

// The size is fixed at 22, so dropping a row without changing it leaves an empty view at the end
// for showBanner to print.
constexpr std::array<std::string_view, 22> bannerLines = {
    "      ╔══════════════════════════════════════════════════════════════════╗"_cp437,
    "      ║                           YAGOPLAN                               ║"_cp437,
    "      ║   PROGRAMME D'AIDE A LA CONCEPTION DE YAGI A GRAND ESPACEMENT    ║"_cp437,
    "      ║        pour 50, 144, 222, 432, 903, 1296, 1420 & 2304 MHz        ║"_cp437,
    "      ╠══════════════════════════════════════════════════════════════════╣"_cp437,
    "      ║   Basé sur les recherches de Orwin Talke (DL6WU), publiées       ║"_cp437,
    "      ║ dans le Chap. 9, ARRL UHF/Microwave Experimenter's Manual, 1990. ║"_cp437,
    frameEmptyLine,
    "      ║  YAGOPLAN optimise l'espacement et les longueurs d'élément       ║"_cp437,
    "      ║ en accord avec les publications sur le 432 MHz faites par DL6WU. ║"_cp437,
    frameEmptyLine,
    "      ║  IMPÉRATIFS pour obtenir des résultats CORRECTS et RÉALISTES :   ║"_cp437,
    "      ║  - diamètre des éléments : 4.76 mm ou approchant, de 144 à       ║"_cp437,
    "      ║    440 MHz, et de 3.17 mm pour 902 MHz et au-delà ;              ║"_cp437,
    "      ║  - utiliser 48 éléments maximum (REF + DIP + DIR) ;              ║"_cp437,
    "      ║  - le BOOM devra mesurer au moins deux (2) longueurs d'onde.     ║"_cp437,
    frameEmptyLine,
    "      ║    La précision des résultats dépendra de la réalité de vos      ║"_cp437,
    "      ║    données. RAPPEL : 1 pouce (inch) = 25.4 mm !                  ║"_cp437,
    frameEmptyLine,
    // Quoted as six spaces, but the frame is 74 columns wide on every line: keep it whole.
    frameEmptyLine,
    "      ╚══════════════════════════════════════════════════════════════════╝"_cp437,
};

// Display text only; the answers that select each section are in menuEntries, so renumbering here
// must be matched there. Choice 8 has no entry and reaches the quit confirmation through
// runChoice's fallback.
constexpr std::array<std::string_view, 8> menuChoices = {
    "          1 - Calculer une YAGI pour VHF/UHF et Fréquences Micro-Ondes"_cp437,
    "          2 - Calculer un Dipôle replié à diamètres égaux"_cp437,
    "          3 - Calculer des Baluns en câble coaxial"_cp437,
    "          4 - Concevoir un adaptateur T - Match"_cp437,
    "          5 - Indiquer une procédure de réglage d'antenne"_cp437,
    "          6 - Convertir Longueur d'Onde / Fréquence en VHF/UHF/Micro-ondes"_cp437,
    "          7 - Fournir des sources de matériels et matériaux"_cp437,
    "          8 - SORTIE DU PROGRAMME"_cp437,
};

using Section = SectionExit (*)(console::Console&);

// Pairs an exact answer text with the section function it runs.
struct MenuEntry {
  std::string_view answer;
  Section section;
};

// Each answer compared exactly; Enter picks the designer, anything else the quit confirmation.
constexpr MenuEntry menuEntries[] = {
    {"", yagi::runYagiDesigner},
    {"1", yagi::runYagiDesigner},
    {"2", feed::runFoldedDipole},
    {"3", feed::runCoaxBalun},
    {"4", feed::runTMatch},
    {"5", reference::runAdjustmentProcedure},
    {"6", reference::runWavelengthTable},
    {"7", reference::runMaterialSources},
};

// Linear search in table order; the first exact match runs its section and returns its exit. An
// unmatched answer such as "8" or "9" runs the quit confirmation, and its result is returned in
// the same way.
SectionExit runChoice(const std::string& choice, console::Console& con) {
  for (const MenuEntry& entry : menuEntries)
    if (choice == entry.answer) return entry.section(con);
  return shell::runQuitConfirmation(con);
}

}  // namespace

void showBanner(console::Console& con) {
  con.setColours(shell::colours::screenText);
  con.clearScreen();
  // One blank line above the frame and one below it.
  con.printLine();
  for (std::string_view line : bannerLines) con.printLine(line);
  con.printLine();
}

void runProgram(console::Console& con) {
  showBanner(con);
  con.setColours(shell::colours::prompt);
  con.moveCursor(24, 20);
  const std::string answer = con.askText("Voulez-vous continuer (N ou <─┘=Oui) : "_cp437);
  // Only N, in either case, leads to the quit confirmation. If that returns, the menu follows, as
  // it does for Enter or any other answer.
  if (shell::upperCase(answer) == "N") shell::runQuitConfirmation(con);
  // runMainMenu returns after each section, so the loop shows the menu again.
  for (;;) runMainMenu(con);
}

void runMainMenu(console::Console& con) {
  // Every visit starts afresh: a results file left open by a section is closed here.
  con.closeAllFiles();
  con.setColours(shell::colours::screenText);
  con.clearScreen();
  con.printLine();
  con.printLine("                           ***** MENU PRINCIPAL *****"_cp437);
  con.printLine();
  // Each choice is preceded by a blank line, spreading the eight choices down the screen.
  con.printLine("     Ce programme peut :"_cp437);
  for (std::string_view choice : menuChoices) {
    con.printLine();
    con.printLine(choice);
  }
  con.printLine();
  con.setColours(shell::colours::prompt);
  con.printLine();
  con.moveCursor(23, 1);
  const std::string choice = con.askText("             Votre CHOIX (<─┘=1 ou 2, 3, 4, 5, 6, 7 ou 8=Quit)  "_cp437);
  // The section has already returned, so the confirmation it asks for runs outside it; any other
  // exit simply ends this visit.
  if (runChoice(choice, con) == SectionExit::toQuitConfirmation) shell::runQuitConfirmation(con);
}

}  // namespace app
