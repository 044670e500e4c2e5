// The floor for the terminal's figures: a bare ncursesw program that paints the start screen
// (the banner in yellow on blue, the question in white on blue, the cursor after it) and
// echoes each key typed, as the least a curses program does for the same screen.
#include <curses.h>

#include <clocale>
#include <cwchar>

namespace {

const wchar_t* const bannerLines[] = {
    L"      ╔══════════════════════════════════════════════════════════════════╗",
    L"      ║                           YAGOPLAN                               ║",
    L"      ║   PROGRAMME D'AIDE A LA CONCEPTION DE YAGI A GRAND ESPACEMENT    ║",
    L"      ║        pour 50, 144, 222, 432, 903, 1296, 1420 & 2304 MHz        ║",
    L"      ╠══════════════════════════════════════════════════════════════════╣",
    L"      ║   Basé sur les recherches de Orwin Talke (DL6WU), publiées       ║",
    L"      ║ dans le Chap. 9, ARRL UHF/Microwave Experimenter's Manual, 1990. ║",
    L"      ║                                                                  ║",
    L"      ║  YAGOPLAN optimise l'espacement et les longueurs d'élément       ║",
    L"      ║ en accord avec les publications sur le 432 MHz faites par DL6WU. ║",
    L"      ║                                                                  ║",
    L"      ║  IMPÉRATIFS pour obtenir des résultats CORRECTS et RÉALISTES :   ║",
    L"      ║  - diamètre des éléments : 4.76 mm ou approchant, de 144 à       ║",
    L"      ║    440 MHz, et de 3.17 mm pour 902 MHz et au-delà ;              ║",
    L"      ║  - utiliser 48 éléments maximum (REF + DIP + DIR) ;              ║",
    L"      ║  - le BOOM devra mesurer au moins deux (2) longueurs d'onde.     ║",
    L"      ║                                                                  ║",
    L"      ║    La précision des résultats dépendra de la réalité de vos      ║",
    L"      ║    données. RAPPEL : 1 pouce (inch) = 25.4 mm !                  ║",
    L"      ║                                                                  ║",
    L"      ",
    L"      ╚══════════════════════════════════════════════════════════════════╝",
};
constexpr short bannerPair = 1;
constexpr short questionPair = 2;

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  start_color();
  // Yellow, blue and white of the 256-colour cube where there is one.
  const bool cube = COLORS >= 256;
  init_pair(bannerPair, cube ? 227 : COLOR_YELLOW, cube ? 19 : COLOR_BLUE);
  init_pair(questionPair, cube ? 231 : COLOR_WHITE, cube ? 19 : COLOR_BLUE);
  bkgdset(' ' | COLOR_PAIR(bannerPair));
  erase();
  attrset(COLOR_PAIR(bannerPair));
  int row = 0;
  for (const wchar_t* line : bannerLines) mvaddwstr(row++, 0, line);
  attrset(COLOR_PAIR(questionPair));
  mvaddwstr(23, 19, L"Voulez-vous continuer (N ou <─┘=Oui) : ? ");
  refresh();
  wint_t key = 0;
  while (get_wch(&key) != ERR) {
    if (key == L'\r' || key == L'\n') break;
    const wchar_t text[2] = {static_cast<wchar_t>(key), 0};
    addwstr(text);
    refresh();
  }
  endwin();
  return 0;
}
