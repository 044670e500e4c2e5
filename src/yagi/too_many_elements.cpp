#include "yagi/too_many_elements.h"

#include "shell/prompts.h"

using namespace cp437::literals;

namespace yagi {

shell::SectionExit showTooManyElements(console::Console& con) {
  con.clearScreen();
  con.setColours(14, 1);
  con.moveCursor(5, 27);
  con.setColours(31, std::nullopt);
  con.printLine("***** TROP d'ÉLÉMENTS *****"_cp437);
  shell::errorBeep(con);

  con.setColours(14, 1);
  con.moveCursor(10, 20);
  con.printLine("LE NOMBRE D'ÉLÉMENTS MAXIMUM EST ÉGAL A 48"_cp437);
  con.printLine();
  con.printLine();
  con.printLine("     NOMBRE TOTAL D'ÉLÉMENTS  =  RÉFLECTEUR + ÉLÉMENT ALIMENTÉ + DIRECTEURS"_cp437);

  con.moveCursor(24, 16);
  con.setColours(15, 1);
  const std::string answer = con.askText("Voulez-vous réduire le nombre d'éléments <O/Q> "_cp437);
  if (shell::isLetter(answer, 'Q')) return shell::SectionExit::toQuitConfirmation;
  return shell::SectionExit::toMainMenu;
}

}  // namespace yagi
