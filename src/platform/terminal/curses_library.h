// ncursesw for the terminal, loaded at run time when the terminal starts: a command-line run
// maps no curses library. Include after curses.h: ncurses's variables are read where the loaded
// library keeps them, under their usual names.
#pragma once

#include <curses.h>

#include <string>

// A cursor address from its terminfo string; declared in term.h, whose capability macros
// ("columns", "lines") would clash with ordinary names.
extern "C" char* tgoto(const char* capability, int column, int row);

namespace platform::curses {

// Makes every ncursesw function and variable the terminal uses usable; loads the library the
// first time only. False when it cannot be loaded.
bool load();
// Why load() failed, in French ("libncursesw.so.6 est introuvable").
std::string loadFailure();

// The Debian package that holds the library, for the messages.
inline constexpr const char* packageName = "libncursesw6";

#define RUNTIME_FUNCTION(result, name, parameters, arguments)
#define RUNTIME_VARIABLE(type, name) type& name##Variable();
#include "platform/terminal/curses_functions.h"
#undef RUNTIME_VARIABLE
#undef RUNTIME_FUNCTION

}  // namespace platform::curses

#define stdscr (platform::curses::stdscrVariable())
#define curscr (platform::curses::curscrVariable())
#define LINES (platform::curses::LINESVariable())
#define COLS (platform::curses::COLSVariable())
#define COLORS (platform::curses::COLORSVariable())
#define COLOR_PAIRS (platform::curses::COLOR_PAIRSVariable())
