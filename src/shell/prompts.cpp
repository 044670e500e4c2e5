/*
 * Holds the question helpers the screens share: case-blind answer tests, the header line with date
 * and time, a key pause, the refusal beep and the quit confirmation loop that uses it.
 */
#include "shell/prompts.h"

#include "console/console.h"
#include "shell/colour_roles.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace shell {

std::string upperCase(std::string_view answer) {
  // Only ASCII a to z change; accented CP437 bytes pass through as they are.
  std::string upper(answer);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

bool isLetter(std::string_view answer, char upperCaseLetter) {
  // The whole answer must be that one letter, so "q " or "Quit" do not match.
  return upperCase(answer) == std::string(1, upperCaseLetter);
}

void printLines(console::Console& con, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) con.printLine(line);
}

void printHeaderLine(console::Console& con, std::string_view timeLabel, std::string_view label) {
  con.printItem(label);
  con.printItem(con.dayFirstDateText());
  con.printItem(timeLabel);
  con.printItem(con.currentTimeText());
  con.printLine();
}

SectionExit runQuitConfirmation(console::Console& con) {
  for (;;) {
    con.clearScreen();
    con.moveCursor(12, 13);
    const std::string answer = con.askText("SOUHAITEZ-VOUS VRAIMENT QUITTER LE PROGRAMME   <O/N> "_cp437);
    // The answer is compared exactly, so " o", "oui" or an empty answer get the beep and the
    // question again.
    if (answer == "O" || answer == "o") {
      con.setColours(shell::colours::plain);
      con.clearScreen();
      con.endProgram();
    }
    if (answer == "N" || answer == "n") return SectionExit::toMainMenu;
    errorBeep(con);
  }
}

void keyPause(console::Console& con) {
  con.setColours(shell::colours::prompt);
  con.printLine("Appuyez sur une touche !"_cp437);
  con.waitForKey();
  // Puts the body colours back so that the next text is not printed in the prompt colours.
  con.setColours(shell::colours::screenText);
}

void errorBeep(console::Console& con) {
  con.playTone(1500, 3);
  con.playTone(1200, 3);
  con.playTone(1500, 3);
}

}  // namespace shell
