/*
 * Shows the 48-element limit with a beep and asks whether to reduce the count. The caller gets
 * toQuitConfirmation only for Q; any other answer returns toMainMenu, so the designer is left
 * rather than asked again.
 */
#include "yagi/too_many_elements.h"

#include "console/console.h"

#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace yagi {

shell::SectionExit showTooManyElements(console::Console& con) {
  con.clearScreen();
  con.setColours(shell::colours::screenText);
  con.moveCursor(5, 27);
  con.setColours(shell::colours::warning);
  con.printLine("***** TROP d'ÉLÉMENTS *****"_cp437);
  // The beep follows the title, so the warning is already on screen when it sounds.
  shell::errorBeep(con);

  con.setColours(shell::colours::screenText);
  con.moveCursor(10, 20);
  con.printLine("LE NOMBRE D'ÉLÉMENTS MAXIMUM EST ÉGAL A 48"_cp437);
  con.printLine();
  con.printLine();
  con.printLine("     NOMBRE TOTAL D'ÉLÉMENTS  =  RÉFLECTEUR + ÉLÉMENT ALIMENTÉ + DIRECTEURS"_cp437);

  con.moveCursor(24, 16);
  con.setColours(shell::colours::prompt);
  const std::string answer = con.askText("Voulez-vous réduire le nombre d'éléments <O/Q> "_cp437);
  if (shell::isLetter(answer, 'Q')) return shell::SectionExit::toQuitConfirmation;
  return shell::SectionExit::toMainMenu;
}

}  // namespace yagi
