// Every ncursesw function and variable the terminal uses, as curses.h declares them (built with
// NCURSES_NOMACROS): result type, name, parameters, arguments; type and name. The terminal calls
// them through libncursesw.so.6 loaded at run time (curses_library_linux.cpp); a function missing
// here fails the link. No include guard: the includer defines RUNTIME_FUNCTION and
// RUNTIME_VARIABLE.
// Start and end.
RUNTIME_FUNCTION(SCREEN*, newterm, (const char* type, FILE* output, FILE* input), (type, output, input))
RUNTIME_FUNCTION(SCREEN*, set_term, (SCREEN * screen), (screen))
RUNTIME_FUNCTION(int, endwin, (void), ())
RUNTIME_FUNCTION(void, delscreen, (SCREEN * screen), (screen))
RUNTIME_FUNCTION(int, cbreak, (void), ())
RUNTIME_FUNCTION(int, noecho, (void), ())
RUNTIME_FUNCTION(int, nonl, (void), ())
RUNTIME_FUNCTION(int, intrflush, (WINDOW * window, bool flag), (window, flag))
RUNTIME_FUNCTION(int, keypad, (WINDOW * window, bool flag), (window, flag))
RUNTIME_FUNCTION(int, nodelay, (WINDOW * window, bool flag), (window, flag))
RUNTIME_FUNCTION(int, idlok, (WINDOW * window, bool flag), (window, flag))
RUNTIME_FUNCTION(int, typeahead, (int fd), (fd))
RUNTIME_FUNCTION(int, resize_term, (int lines, int columns), (lines, columns))
RUNTIME_FUNCTION(int, beep, (void), ())
// The terminal's description.
RUNTIME_FUNCTION(char*, tigetstr, (const char* name), (name))
RUNTIME_FUNCTION(int, tigetflag, (const char* name), (name))
RUNTIME_FUNCTION(char*, tgoto, (const char* capability, int column, int row), (capability, column, row))
// Colours and attributes.
RUNTIME_FUNCTION(bool, has_colors, (void), ())
RUNTIME_FUNCTION(int, start_color, (void), ())
RUNTIME_FUNCTION(int, init_extended_pair, (int pair, int foreground, int background), (pair, foreground, background))
RUNTIME_FUNCTION(int, COLOR_PAIR, (int pair), (pair))
RUNTIME_FUNCTION(int, vid_puts, (attr_t attributes, NCURSES_PAIRS_T pair, void* options, NCURSES_OUTC output),
                 (attributes, pair, options, output))
// Drawing.
RUNTIME_FUNCTION(int, curs_set, (int visibility), (visibility))
RUNTIME_FUNCTION(int, wattrset, (WINDOW * window, int attributes), (window, attributes))
RUNTIME_FUNCTION(int, werase, (WINDOW * window), (window))
RUNTIME_FUNCTION(int, wmove, (WINDOW * window, int row, int column), (window, row, column))
RUNTIME_FUNCTION(int, getcury, (const WINDOW* window), (window))
RUNTIME_FUNCTION(int, getcurx, (const WINDOW* window), (window))
RUNTIME_FUNCTION(int, setcchar,
                 (cchar_t * cell, const wchar_t* text, const attr_t attributes, NCURSES_PAIRS_T pair,
                  const void* options),
                 (cell, text, attributes, pair, options))
RUNTIME_FUNCTION(int, mvwadd_wchnstr, (WINDOW * window, int row, int column, const cchar_t* cells, int count),
                 (window, row, column, cells, count))
RUNTIME_FUNCTION(int, mvwaddnwstr, (WINDOW * window, int row, int column, const wchar_t* text, int count),
                 (window, row, column, text, count))
RUNTIME_FUNCTION(int, clearok, (WINDOW * window, bool flag), (window, flag))
RUNTIME_FUNCTION(int, wrefresh, (WINDOW * window), (window))
// Variables (curses_library.h names them for the terminal).
RUNTIME_VARIABLE(WINDOW*, stdscr)
RUNTIME_VARIABLE(WINDOW*, curscr)
RUNTIME_VARIABLE(int, LINES)
RUNTIME_VARIABLE(int, COLS)
RUNTIME_VARIABLE(int, COLORS)
RUNTIME_VARIABLE(int, COLOR_PAIRS)
