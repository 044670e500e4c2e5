#include "platform/terminal/terminal.h"

#include "platform/terminal/terminal_mapping.h"  // includes curses.h, without its function-like macros

#include "platform/terminal/curses_library.h"  // after curses.h

#include "platform/stop_signals.h"
#include "platform/terminal/terminal_notice.h"
#include "platform/yes_no_box.h"
#include "text/cp437.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace platform {

namespace {

// ---- State shared with the signal handlers ----
// The stop request and the hang-up come from the stop-signal handlers (stop_signals.h), which
// wake the waits through the wake pipe as these do.

using signals::hangupSignal;
using signals::stopSignal;
volatile sig_atomic_t resizeSignal = 0;
volatile sig_atomic_t suspendSignal = 0;
volatile sig_atomic_t continueSignal = 0;
volatile sig_atomic_t terminalActive = 0;

// Bracketed paste on and off (xterm and every terminal that copies it).
constexpr std::string_view pasteOn = "\033[?2004h";
constexpr std::string_view pasteOff = "\033[?2004l";

// What a fatal signal writes and sets to give the terminal back; prepared at start-up so the
// handler only calls async-signal-safe functions.
char restoreSequence[256];
std::size_t restoreLength = 0;
struct termios originalModes;
bool haveOriginalModes = false;
volatile sig_atomic_t savedStandardErrorForSignal = -1;

Terminal* activeTerminal = nullptr;

void onResizeSignal(int) {
  resizeSignal = 1;
  signals::wake();
}

// Ctrl+Z (SIGTSTP) and SIGCONT are handled at the program's next step or wait, which gives the
// terminal back before stopping and takes it again on return.
void onSuspendSignal(int) {
  suspendSignal = 1;
  signals::wake();
}

void onContinueSignal(int) {
  continueSignal = 1;
  signals::wake();
}

void onFatalSignal(int signalNumber) {
  if (terminalActive) {
    terminalActive = 0;
    if (!hangupSignal) {
      if (restoreLength > 0) {
        [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, restoreSequence, restoreLength);
      }
      if (haveOriginalModes) tcsetattr(STDIN_FILENO, TCSANOW, &originalModes);
    }
    if (savedStandardErrorForSignal >= 0) dup2(savedStandardErrorForSignal, STDERR_FILENO);
  }
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

// Every signal the terminal handles, and what they did before it took them.
constexpr int handledSignals[] = {SIGINT,  SIGHUP,  SIGTERM, SIGWINCH, SIGTSTP, SIGCONT,
                                  SIGSEGV, SIGABRT, SIGBUS,  SIGFPE,   SIGILL,  SIGQUIT};
struct sigaction previousActions[std::size(handledSignals)];

const struct sigaction& previousActionOf(int signalNumber) {
  std::size_t i = 0;
  while (handledSignals[i] != signalNumber) ++i;
  return previousActions[i];
}

void installSignalHandlers() {
  for (std::size_t i = 0; i < std::size(handledSignals); ++i)
    sigaction(handledSignals[i], nullptr, &previousActions[i]);

  signals::takeStopSignals(false);
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // poll() still returns early: it is never restarted
  action.sa_handler = onResizeSignal;
  sigaction(SIGWINCH, &action, nullptr);
  // A SIGTSTP the parent has the program ignore stays ignored, as ncurses does it.
  if (previousActionOf(SIGTSTP).sa_handler != SIG_IGN) {
    action.sa_handler = onSuspendSignal;
    sigaction(SIGTSTP, &action, nullptr);
  }
  action.sa_handler = onContinueSignal;
  sigaction(SIGCONT, &action, nullptr);

  struct sigaction fatal {};
  sigemptyset(&fatal.sa_mask);
  fatal.sa_flags = 0;
  fatal.sa_handler = onFatalSignal;
  for (int signalNumber : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT}) sigaction(signalNumber, &fatal, nullptr);
}

// Puts back what the signals did before and the C locale, when the terminal cannot be used
// after all: the window opened instead then starts as when it is asked for (in the C locale,
// since SDL 2.26 reads X11 key releases past the end of a buffer under a UTF-8 one).
void undoStartUp() {
  for (std::size_t i = 0; i < std::size(handledSignals); ++i)
    sigaction(handledSignals[i], &previousActions[i], nullptr);
  for (volatile sig_atomic_t* flag : {&stopSignal, &hangupSignal, &resizeSignal, &suspendSignal, &continueSignal})
    *flag = 0;
  std::setlocale(LC_ALL, "C");
}

void restoreAtExit() {
  if (activeTerminal != nullptr) activeTerminal->restore();
}

std::int64_t nowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void writeToTerminal(std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t result = write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
    if (result < 0 && errno == EINTR) continue;
    if (result <= 0) return;
    written += static_cast<std::size_t>(result);
  }
}

bool hasCapability(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

void appendToRestoreSequence(std::string_view bytes) {
  if (restoreLength + bytes.size() > sizeof restoreSequence) return;
  std::memcpy(restoreSequence + restoreLength, bytes.data(), bytes.size());
  restoreLength += bytes.size();
}

// `sizeBack` is the request that gives the terminal its size back (empty when none).
void prepareRestoreSequence(std::string_view sizeBack) {
  restoreLength = 0;
  for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"})
    if (hasCapability(name)) appendToRestoreSequence(tigetstr(name));
  appendToRestoreSequence(pasteOff);
  appendToRestoreSequence(sizeBack);
}

// The xterm window-size request (CSI 8 ; rows ; columns t).
std::string sizeRequest(int rowCount, int columnCount) {
  char text[32];
  std::snprintf(text, sizeof text, "\033[8;%d;%dt", rowCount, columnCount);
  return text;
}

// How a cell is shown: the character itself where the locale's charset has it, else the
// terminal's line drawing, else a plain ASCII stand-in; blink, and bold for the bright colours
// when the terminal has only eight.
struct Rendition {
  wchar_t character = L' ';
  attr_t attributes = A_NORMAL;
  bool lineDrawing = false;
};

Rendition renditionOf(const LocaleText& text, const Cell& cell, bool boldForBright) {
  Rendition rendition;
  rendition.attributes = cell.blink ? A_BLINK : A_NORMAL;
  if (boldForBright && cell.foreground >= 8) rendition.attributes |= A_BOLD;
  const LocaleText::Glyph& glyph = text.glyphOf(cell.character);
  rendition.character = static_cast<wchar_t>(glyph.ascii);
  if (glyph.unicode != 0) {
    rendition.character = static_cast<wchar_t>(glyph.unicode);
  } else if (glyph.lineDrawing != 0) {
    rendition.character = static_cast<wchar_t>(glyph.lineDrawing);
    rendition.attributes |= A_ALTCHARSET;
    rendition.lineDrawing = true;
  }
  return rendition;
}

// Where vid_puts() writes the attribute changes of a small change.
std::string* directOutput = nullptr;

int appendToDirectOutput(int byte) {
  if (directOutput != nullptr) directOutput->push_back(static_cast<char>(byte));
  return byte;
}

// A terminfo string, or nothing when the terminal lacks it.
std::optional<std::string> capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return std::nullopt;
  return std::string(value);
}

}  // namespace

// ---- Start and end ----

Terminal::Terminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw TerminalUnavailable("l'entrée et la sortie standard doivent être un terminal");
  const char* terminalType = std::getenv("TERM");
  if (terminalType == nullptr || *terminalType == 0)
    throw TerminalUnavailable("la variable TERM n'indique aucun type de terminal");
  if (!curses::load())
    throw TerminalUnavailable(curses::loadFailure() + " ; le terminal a besoin du paquet " + curses::packageName);

  takeUserLocale();
  text_ = userLocaleText();
  decoder_ = std::make_unique<KeyDecoder>(*text_, KeyDecoder::escapeDelayOf(std::getenv("ESCDELAY")));
  haveOriginalModes = tcgetattr(STDIN_FILENO, &originalModes) == 0;
  signals::openWakePipe();
  // Installed before ncurses starts, so that it leaves these signals to the program.
  installSignalHandlers();

  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    undoStartUp();
    throw TerminalUnavailable(std::string("type de terminal inconnu : ") + terminalType);
  }
  set_term(screen_);
  if (!hasCapability("cup")) {
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    undoStartUp();
    throw TerminalUnavailable(std::string("le terminal ") + terminalType + " ne sait pas placer le curseur");
  }

  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Keys are read and decoded here, not by ncurses; keypad mode still sets the terminal to
  // send its application keys, which the decoder knows.
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  idlok(stdscr, TRUE);
  // Never cut a screen update short because keys are waiting.
  typeahead(-1);
  setUpColours();
  moveStandoutMode_ = tigetflag("msgr") > 0;
  askForScreenSize();
  prepareRestoreSequence(sizeBack_);
  writeToTerminal(pasteOn);

  active_ = true;
  terminalActive = 1;
  activeTerminal = this;
  static const bool exitHookInstalled = std::atexit(restoreAtExit) == 0;
  (void)exitHookInstalled;

  showCursor(false);
}

Terminal::~Terminal() { restore(); }

bool Terminal::terminalLost() const {
  // A real hang-up leaves a terminal whose every operation fails: write nothing more to it.
  struct termios modes;
  return hangupSignal && tcgetattr(STDOUT_FILENO, &modes) != 0;
}

void Terminal::restore() {
  if (!active_) return;
  active_ = false;
  terminalActive = 0;
  if (activeTerminal == this) activeTerminal = nullptr;
  tones_.close();
  if (!terminalLost()) {
    handCursorBackToCurses();
    curs_set(1);
    endwin();
    writeToTerminal(pasteOff);
    writeToTerminal(sizeBack_);
  }
  if (savedStandardError_ >= 0) {
    dup2(savedStandardError_, STDERR_FILENO);
    close(savedStandardError_);
    savedStandardError_ = -1;
    savedStandardErrorForSignal = -1;
  }
}

// ---- Colours ----

void Terminal::setUpColours() {
  // The terminal's palette is never changed: each colour is the nearest one it offers.
  colourMode_ = ColourMode::none;
  if (!has_colors() || start_color() != OK) return;
  if (tigetflag("RGB") > 0 || COLORS >= 0x1000000) colourMode_ = ColourMode::direct;
  else if (COLORS >= 256) colourMode_ = ColourMode::cube256;
  else if (COLORS >= 16) colourMode_ = ColourMode::sixteen;
  else colourMode_ = ColourMode::eight;
}

int Terminal::pairOf(int foreground, int background) {
  int& pair = pairs_[static_cast<std::size_t>((foreground & 15) * 8 + (background & 7))];
  if (pair != 0 || nextPair_ >= COLOR_PAIRS || nextPair_ > 32767) return pair;
  const auto colourOf = [&](int paletteColour) {
    switch (colourMode_) {
      case ColourMode::direct: return terminal::directColourOf(paletteColour);
      case ColourMode::cube256: return terminal::nearest256ColourOf(paletteColour);
      case ColourMode::sixteen: return terminal::ansiColourOf(paletteColour);
      default: return terminal::ansiColourOf(paletteColour) & 7;
    }
  };
  if (init_extended_pair(nextPair_, colourOf(foreground & 15), colourOf(background & 7)) == OK) pair = nextPair_++;
  return pair;
}

// A terminal smaller than the screen is asked to grow (most desktop terminals do); it is
// given its size back at the end.
void Terminal::askForScreenSize() {
  if (!tooSmall()) return;
  sizeAsked_ = sizeRequest(std::max(LINES, rows), std::max(COLS, columns));
  writeToTerminal(sizeAsked_);
  sizeBack_ = sizeRequest(LINES, COLS);
}

// ---- Suspend and continue ----

void Terminal::handleSuspendAndContinue() {
  if (!active_ || hangupSignal) return;
  if (suspendSignal) {
    suspendSignal = 0;
    // The terminal goes back to the shell as at exit: its modes, no bracketed paste, its size.
    handCursorBackToCurses();
    endwin();
    writeToTerminal(pasteOff);
    writeToTerminal(sizeBack_);
    struct sigaction stopByDefault {};
    struct sigaction ours {};
    stopByDefault.sa_handler = SIG_DFL;
    sigemptyset(&stopByDefault.sa_mask);
    sigaction(SIGTSTP, &stopByDefault, &ours);
    sigset_t suspend;
    sigemptyset(&suspend);
    sigaddset(&suspend, SIGTSTP);
    pthread_sigmask(SIG_UNBLOCK, &suspend, nullptr);
    raise(SIGTSTP);  // stops here until SIGCONT
    sigaction(SIGTSTP, &ours, nullptr);
    continueSignal = 1;
  }
  if (continueSignal) {
    continueSignal = 0;
    // Whatever happened meanwhile (a shell, another program, a new size), the terminal is
    // taken again and the screen sent whole; ncurses restores its modes at the next refresh.
    endwin();
    writeToTerminal(sizeAsked_);
    writeToTerminal(pasteOn);
    resizeSignal = 1;
    cursorState_ = -1;
    applyPendingResize();
    repaint();
  }
}

// ---- Drawing ----

bool Terminal::tooSmall() const { return LINES < rows || COLS < columns; }

void Terminal::showCursor(bool visible) {
  const int state = visible ? 1 : 0;
  if (cursorState_ == state) return;
  curs_set(state);
  cursorState_ = state;
}

void Terminal::drawNotice() {
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  std::vector<std::wstring> lines = noticeLines(std::max(COLS, 1), COLS, LINES);
  for (std::wstring& line : lines)
    for (wchar_t& c : line) {
      const auto byte = cp437::byteOf(static_cast<char32_t>(c));
      const LocaleText::Glyph& glyph = text_->glyphOf(byte.value_or('?'));
      c = static_cast<wchar_t>(glyph.unicode != 0 ? glyph.unicode : static_cast<char32_t>(glyph.ascii));
    }
  for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < LINES; ++i)
    mvwaddnwstr(stdscr, static_cast<int>(i), 0, lines[i].c_str(), static_cast<int>(lines[i].size()));
  showCursor(false);
  refreshCurses();
  noticeShown_ = true;
  drawnValid_ = false;
}

void Terminal::drawCells() {
  std::array<cchar_t, columns> run;
  for (int row = 0; row < rows; ++row) {
    int column = 0;
    while (column < columns) {
      const std::size_t first = static_cast<std::size_t>(row * columns + column);
      if (drawnValid_ && drawn_[first] == frame_.cells[first]) {
        ++column;
        continue;
      }
      // A run of changed cells, written without moving the cursor or wrapping.
      const int start = column;
      int length = 0;
      while (column < columns) {
        const std::size_t index = static_cast<std::size_t>(row * columns + column);
        const Cell& cell = frame_.cells[index];
        if (drawnValid_ && drawn_[index] == cell) break;
        if (length > 0 && frame_.cells[index - 1] == cell) {
          // Rows are mostly runs of one cell (blanks, frame lines): made once.
          run[static_cast<std::size_t>(length)] = run[static_cast<std::size_t>(length - 1)];
        } else {
          const Rendition rendition = renditionOf(*text_, cell, boldForBright());
          const int pair = colourMode_ == ColourMode::none ? 0 : pairOf(cell.foreground, cell.background);
          const wchar_t text[2] = {rendition.character, 0};
          setcchar(&run[static_cast<std::size_t>(length)], text, rendition.attributes, static_cast<short>(pair),
                   nullptr);
        }
        drawn_[index] = cell;
        ++length;
        ++column;
      }
      mvwadd_wchnstr(stdscr, row, start, run.data(), length);
    }
  }
  drawnValid_ = true;
}

void Terminal::render() {
  if (!active_ || hangupSignal) return;
  if (tooSmall()) {
    if (!noticeShown_) drawNotice();
    return;
  }
  if (noticeShown_) {
    werase(stdscr);
    clearok(curscr, TRUE);
    noticeShown_ = false;
    drawnValid_ = false;
  }
  // The cursor is hidden before drawing and shown once the screen stands.
  if (!frame_.cursorVisible) showCursor(false);
  if (!drawSmallChange()) {
    drawCells();
    if (frame_.cursorVisible) wmove(stdscr, frame_.cursorRow - 1, frame_.cursorColumn - 1);
    refreshCurses();
  }
  if (frame_.cursorVisible) showCursor(true);
}

void Terminal::refreshCurses() {
  handCursorBackToCurses();
  wrefresh(stdscr);
  // ncurses leaves the cursor where the window's cursor is.
  cursesCursor_ = Place{getcury(stdscr), getcurx(stdscr)};
  terminalCursor_ = cursesCursor_;
}

void Terminal::handCursorBackToCurses() {
  // ncurses moves the cursor from where it believes it stands.
  if (!terminalCursor_ || *terminalCursor_ == cursesCursor_) return;
  if (const auto move = capability("cup"))
    writeToTerminal(tgoto(move->c_str(), cursesCursor_.column, cursesCursor_.row));
  terminalCursor_ = cursesCursor_;
}

// A change of a few cells on one row with the cursor showing, typically an echoed key, is
// written directly: the character alone where the colours and the cursor already stand.
// ncurses keeps the screen, the attributes and the character cells it believes in; only its
// idea of the cursor stays behind, and is handed back before its next refresh. False when the
// change is for ncurses to draw.
bool Terminal::drawSmallChange() {
  constexpr int longestDirectRun = 8;
  if (!drawnValid_ || noticeShown_ || !terminalCursor_ || !frame_.cursorVisible || cursorState_ != 1 ||
      !moveStandoutMode_)
    return false;
  int changedRow = -1;
  int first = columns;
  int last = -1;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const std::size_t index = static_cast<std::size_t>(row * columns + column);
      if (drawn_[index] == frame_.cells[index]) continue;
      if (changedRow >= 0 && changedRow != row) return false;
      changedRow = row;
      first = std::min(first, column);
      last = std::max(last, column);
    }
  // The last column of the terminal would leave its cursor waiting to wrap.
  if (last - first + 1 > longestDirectRun || last + 1 >= COLS) return false;

  // Every changed cell must be a character of the locale's charset.
  std::array<cchar_t, longestDirectRun> run;
  std::array<int, longestDirectRun> pairs{};
  std::array<attr_t, longestDirectRun> attributes{};
  std::string characters[longestDirectRun];
  std::mbstate_t state{};
  for (int column = first; changedRow >= 0 && column <= last; ++column) {
    const std::size_t at = static_cast<std::size_t>(column - first);
    const Cell& cell = frame_.cells[static_cast<std::size_t>(changedRow * columns + column)];
    const Rendition rendition = renditionOf(*text_, cell, boldForBright());
    char bytes[MB_LEN_MAX];
    const std::size_t length = std::wcrtomb(bytes, rendition.character, &state);
    if (rendition.lineDrawing || length == static_cast<std::size_t>(-1)) return false;
    characters[at].assign(bytes, length);
    attributes[at] = rendition.attributes;
    pairs[at] = colourMode_ == ColourMode::none ? 0 : pairOf(cell.foreground, cell.background);
    const wchar_t text[2] = {rendition.character, 0};
    setcchar(&run[at], text, rendition.attributes, static_cast<short>(pairs[at]), nullptr);
  }

  std::string output;
  Place cursor = *terminalCursor_;
  const auto moveTo = [&](Place to) {
    if (cursor == to) return;
    std::optional<std::string> move;
    if (to.row == cursor.row && to.column == cursor.column - 1) move = capability("cub1");
    else if (to.row == cursor.row && to.column == cursor.column + 1) move = capability("cuf1");
    if (move) output += *move;
    else if (const auto address = capability("cup")) output += tgoto(address->c_str(), to.column, to.row);
    cursor = to;
  };
  if (changedRow >= 0) {
    moveTo(Place{changedRow, first});
    directOutput = &output;
    for (int column = first; column <= last; ++column) {
      const std::size_t at = static_cast<std::size_t>(column - first);
      // ncurses sends only the attributes and colours that differ from those in force, and
      // keeps track of them (the pair is given in the attributes too, as ncurses keeps them).
      vid_puts(attributes[at] | static_cast<attr_t>(COLOR_PAIR(pairs[at])), static_cast<short>(pairs[at]), nullptr,
               appendToDirectOutput);
      output += characters[at];
      ++cursor.column;
    }
    directOutput = nullptr;
  }
  moveTo(Place{frame_.cursorRow - 1, frame_.cursorColumn - 1});
  writeToTerminal(output);
  terminalCursor_ = cursor;

  if (changedRow >= 0) {
    // The window and ncurses's picture of the screen both hold the new cells.
    const int length = last - first + 1;
    mvwadd_wchnstr(stdscr, changedRow, first, run.data(), length);
    mvwadd_wchnstr(curscr, changedRow, first, run.data(), length);
    for (int column = first; column <= last; ++column) {
      const std::size_t index = static_cast<std::size_t>(changedRow * columns + column);
      drawn_[index] = frame_.cells[index];
    }
  }
  wmove(stdscr, frame_.cursorRow - 1, frame_.cursorColumn - 1);
  return true;
}

void Terminal::handleResize() {
  // ncurses has already taken the new size; the whole screen is drawn again, from a cleared
  // screen with the cursor home.
  terminalCursor_.reset();
  werase(stdscr);
  clearok(curscr, TRUE);
  noticeShown_ = false;
  drawnValid_ = false;
  render();
}

void Terminal::applyPendingResize() {
  if (!resizeSignal) return;
  resizeSignal = 0;
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resize_term(size.ws_row, size.ws_col);
  handleResize();
}

void Terminal::repaint() {
  // Whatever else wrote to the terminal is wiped out: the screen is sent again whole, from a
  // cleared screen with the cursor home.
  terminalCursor_.reset();
  clearok(curscr, TRUE);
  noticeShown_ = false;
  drawnValid_ = false;
  render();
}

void Terminal::present(const Frame& frame) {
  handleSuspendAndContinue();
  if (active_ && !hangupSignal) applyPendingResize();
  frame_.hold(frame);
  render();
}

// ---- Keyboard ----

void Terminal::readInput(std::vector<Key>& keys) {
  char buffer[4096];
  for (;;) {
    struct pollfd input {};
    input.fd = STDIN_FILENO;
    input.events = POLLIN;
    if (poll(&input, 1, 0) <= 0 || (input.revents & POLLIN) == 0) break;
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) {
      // The terminal has gone away without a hang-up signal.
      hangupSignal = 1;
      stopSignal = 1;
      break;
    }
    decoder_->feed(std::string_view(buffer, static_cast<std::size_t>(count)), nowMilliseconds(), keys);
    if (static_cast<std::size_t>(count) < sizeof buffer) break;
  }
  decoder_->expire(nowMilliseconds(), keys);
}

std::vector<Key> Terminal::takeKeys(bool) {
  std::vector<Key> keys;
  if (!active_ || hangupSignal) return keys;
  signals::drainWakePipe();
  handleSuspendAndContinue();
  applyPendingResize();
  std::vector<Key> decoded;
  readInput(decoded);
  for (const Key& key : decoded) {
    if (key.code == key::formFeed && !key.pasted) {
      repaint();  // Ctrl+L
      continue;
    }
    // Keys typed while the notice hides the screen are dropped: the user cannot see where
    // they would go.
    if (noticeShown_) continue;
    keys.push_back(key);
  }
  return keys;
}

void Terminal::waitForInput(int milliseconds) {
  if (!active_) return;
  signals::drainWakePipe();
  handleSuspendAndContinue();
  // Flags are read after the pipe is emptied: a signal landing from here on wakes the poll.
  if (stopSignal || resizeSignal || hangupSignal || suspendSignal || continueSignal) return;
  int timeout = milliseconds < 0 ? -1 : milliseconds;
  if (const auto deadline = decoder_->deadline()) {
    const auto left = static_cast<int>(std::clamp<std::int64_t>(*deadline - nowMilliseconds(), 0, 60000));
    timeout = timeout < 0 ? left : std::min(timeout, left);
  }
  struct pollfd waits[2] = {};
  waits[0].fd = STDIN_FILENO;
  waits[0].events = POLLIN;
  waits[1].fd = signals::wakeDescriptor();
  waits[1].events = POLLIN;
  const int ready = poll(waits, waits[1].fd >= 0 ? 2 : 1, timeout);
  if (ready > 0 && (waits[0].revents & POLLIN) == 0 && (waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    // The terminal has gone away without a hang-up signal.
    hangupSignal = 1;
    stopSignal = 1;
  }
}

void Terminal::waitForWake(int milliseconds) {
  signals::drainWakePipe();
  handleSuspendAndContinue();
  if (stopSignal || suspendSignal || continueSignal) return;
  struct pollfd waits[1] = {};
  waits[0].fd = signals::wakeDescriptor();
  waits[0].events = POLLIN;
  poll(waits, waits[0].fd >= 0 ? 1 : 0, milliseconds);
}

bool Terminal::stopRequested() {
  if (suspendSignal || continueSignal) handleSuspendAndContinue();
  return stopSignal != 0;
}

std::optional<std::string> Terminal::fileSystemName(std::string_view cp437Name) { return text_->encode(cp437Name); }

// ---- Sound ----

void Terminal::silenceStandardError() {
  // Sound libraries may report on standard error at any time once loaded; on the terminal that
  // would scribble over the screen.
  if (savedStandardError_ >= 0 || !isatty(STDERR_FILENO)) return;
  const int nullDevice = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nullDevice < 0) return;
  savedStandardError_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (savedStandardError_ >= 0) {
    savedStandardErrorForSignal = savedStandardError_;
    dup2(nullDevice, STDERR_FILENO);
  }
  close(nullDevice);
}

void Terminal::queueTone(int frequencyHz, int durationTicks) {
  if (!active_ || hangupSignal) return;
  if (!tones_.available()) silenceStandardError();
  if (!tones_.queue(frequencyHz, durationTicks) && frequencyHz != 0 && durationTicks > 0) beep();
}

void Terminal::waitForToneQueue(double seconds) {
  // Sleeps until the queue should have drained to `seconds`, then checks again.
  for (;;) {
    const double excessSeconds = tones_.queuedSeconds() - seconds;
    if (stopSignal || excessSeconds <= 0) return;
    waitForWake(std::max(1, static_cast<int>(std::ceil(excessSeconds * 1000))));
  }
}

// ---- The Yes/No box ----

bool Terminal::askYesNo(const std::string& title, const std::vector<std::string>& lines) {
  if (!active_) return false;
  return askDrawnYesNo(*this, frame_.frame(), title, lines);
}

}  // namespace platform
