/*
 * The curses terminal back-end of Platform: it takes standard input and output, draws the 80×25
 * frame, reads keys, plays tones through TonePlayer with the bell as fallback, and draws the
 * Yes/No box. present copies the frame into screenFrame_, and render draws the changed cells of
 * frame_, tracked in drawn_, or a notice when the terminal is too small. Signal handlers share
 * file-scope flags with the methods: the stop and hang-up flags end waits and drawing, and a fatal
 * signal writes a prepared restore sequence before it is raised again. restore undoes start-up
 * once, from the destructor or an atexit hook.
 */
#include "platform/terminal.h"

#include "platform/terminal_mapping.h"  // includes curses.h, without its function-like macros
#include "platform/yes_no_box.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <thread>

namespace platform {

namespace {

// ---- State shared with the signal handlers ----

volatile sig_atomic_t stopSignal = 0;
// Set by SIGHUP or by waitForInput when poll reports the terminal gone; after that nothing more is
// drawn or read.
volatile sig_atomic_t hangupSignal = 0;
// Nonzero from construction until restore, so onFatalSignal gives the terminal back only while it
// is held, and at most once.
volatile sig_atomic_t terminalActive = 0;

// What a fatal signal writes and sets to give the terminal back; prepared at start-up so the
// handler only calls async-signal-safe functions.
char restoreSequence[256];
// Byte count of restoreSequence; 0 when none of the capabilities exist, and then nothing is
// written.
std::size_t restoreLength = 0;
// Modes read at start-up; put back only when haveOriginalModes says the read succeeded.
struct termios originalModes;
bool haveOriginalModes = false;
// The descriptor copy of the saved standard error that the crash handler may use; -1 while none is
// saved.
volatile sig_atomic_t savedStandardErrorForSignal = -1;

// The terminal that restoreAtExit gives back; restore clears it, so the hook skips a terminal
// already restored.
Terminal* activeTerminal = nullptr;

// Only sets flags, which the waits read once the signal has cut poll short.
void onStopSignal(int signalNumber) {
  stopSignal = 1;
  if (signalNumber == SIGHUP) hangupSignal = 1;
}

// Gives the terminal back only if it is still held, skips writing to it after a hang-up, and puts
// standard error back.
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
  // The default action is restored before raise, so the second delivery ends the program as the
  // signal would instead of re-entering this handler.
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

void installSignalHandlers() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // poll() still returns early: it is never restarted
  action.sa_handler = onStopSignal;
  for (int signalNumber : {SIGINT, SIGHUP, SIGTERM}) sigaction(signalNumber, &action, nullptr);

  struct sigaction fatal {};
  sigemptyset(&fatal.sa_mask);
  fatal.sa_flags = 0;
  fatal.sa_handler = onFatalSignal;
  for (int signalNumber : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT})
    sigaction(signalNumber, &fatal, nullptr);
}

void restoreAtExit() {
  if (activeTerminal != nullptr) activeTerminal->restore();
}

bool isUtf8Locale() {
  const char* codeset = nl_langinfo(CODESET);
  // Both spellings of the codeset name count as UTF-8.
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

void setUpLocale() {
  std::setlocale(LC_ALL, "");
  // Falls back to C.UTF-8 so the wide characters that stand for CP437 glyphs can still be written.
  if (!isUtf8Locale()) std::setlocale(LC_ALL, "C.UTF-8");
  // Numbers are always written and read with a decimal point, whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
}

bool hasCapability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null for an absent capability and (char*)-1 for a name that is not a string
  // capability; both count as absent.
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

void prepareRestoreSequence() {
  restoreLength = 0;
  // Reset attributes, default colours, normal cursor, keypad mode off and leave the alternate
  // screen, kept as raw bytes for the crash handler.
  for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
    if (!hasCapability(name)) continue;
    const char* value = tigetstr(name);
    const std::size_t length = std::strlen(value);
    // A sequence that would overflow the buffer stops the collection; the ones already copied
    // stay.
    if (restoreLength + length > sizeof restoreSequence) break;
    std::memcpy(restoreSequence + restoreLength, value, length);
    restoreLength += length;
  }
}

// The notice shown while the terminal is smaller than the screen, split into lines of at
// most `width` characters at spaces.
std::vector<std::wstring> noticeLines(int width, int columnCount, int lineCount) {
  wchar_t text[160];
  std::swprintf(text, sizeof text / sizeof text[0],
                L"Agrandissez le terminal \u00E0 80 colonnes sur 25 lignes (actuellement %dx%d).",
                columnCount, lineCount);
  std::vector<std::wstring> lines;
  std::wstring line;
  std::wstring word;
  const auto flushWord = [&] {
    if (word.empty()) return;
    // A word that does not fit after the current line's words starts a new line.
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += L' ';
    line += word;
    word.clear();
    // A word longer than the width is cut into pieces of that width; e.g. a 23-character line at
    // width 10 gives two full lines and keeps 3 characters.
    while (static_cast<int>(line.size()) > width) {
      lines.push_back(line.substr(0, static_cast<std::size_t>(width)));
      line.erase(0, static_cast<std::size_t>(width));
    }
  };
  for (const wchar_t* c = text; *c != 0; ++c) {
    if (*c == L' ') flushWord();
    else word += *c;
  }
  flushWord();
  // The last, partial line is kept.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

// ---- Start and end ----

Terminal::Terminal() {
  // A program whose input or output is redirected gets TerminalUnavailable instead of a screen.
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw TerminalUnavailable("l'entrée et la sortie standard doivent être un terminal");
  const char* terminalType = std::getenv("TERM");
  if (terminalType == nullptr || *terminalType == 0)
    throw TerminalUnavailable("la variable TERM n'indique aucun type de terminal");

  // The locale is set before newterm, which needs it to handle wide characters.
  setUpLocale();
  // Read before ncurses changes the modes, for the crash handler to put back.
  haveOriginalModes = tcgetattr(STDIN_FILENO, &originalModes) == 0;
  // Installed before ncurses starts, so that it leaves these signals to the program.
  installSignalHandlers();

  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr)
    throw TerminalUnavailable(std::string("type de terminal inconnu : ") + terminalType);
  set_term(screen_);
  // Without cursor addressing the screen cannot be drawn; ncurses is torn down before throwing, so
  // no half-started screen remains.
  if (!hasCapability("cup")) {
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    throw TerminalUnavailable(std::string("le terminal ") + terminalType +
                              " ne sait pas placer le curseur");
  }

  // Keys arrive one at a time without echo, Return stays CR, and ncurses decodes function keys;
  // with nodelay, wget_wch returns ERR when nothing is waiting, which ends takeKeys's loop.
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  idlok(stdscr, TRUE);
  // A lone Escape is reported after 25 ms.
  set_escdelay(25);
  setUpColours();
  // Made after newterm, since the sequences come from the terminfo entry it loaded.
  prepareRestoreSequence();

  active_ = true;
  terminalActive = 1;
  activeTerminal = this;
  // Static, so the exit hook is registered once, however many terminals are made.
  static const bool exitHookInstalled = std::atexit(restoreAtExit) == 0;
  (void)exitHookInstalled;

  showCursor(false);
  // The first frame is blank cells in the default colours.
  frame_.cells.fill(Cell{});
  screenFrame_ = frame_;
}

Terminal::~Terminal() { restore(); }

bool Terminal::terminalLost() const {
  // A real hang-up leaves a terminal whose every operation fails: write nothing more to it.
  struct termios modes;
  // After SIGHUP, a failing tcgetattr on standard output is the test that the terminal is really
  // gone.
  return hangupSignal && tcgetattr(STDOUT_FILENO, &modes) != 0;
}

void Terminal::restore() {
  // Runs once: the destructor, the atexit hook and any direct call all come here.
  if (!active_) return;
  active_ = false;
  terminalActive = 0;
  if (activeTerminal == this) activeTerminal = nullptr;
  tones_.close();
  if (!terminalLost()) {
    curs_set(1);
    endwin();
  }
  // Standard error, silenced for the sound libraries, goes back to its saved descriptor.
  if (savedStandardError_ >= 0) {
    dup2(savedStandardError_, STDERR_FILENO);
    close(savedStandardError_);
    savedStandardError_ = -1;
    savedStandardErrorForSignal = -1;
  }
}

// ---- Colours ----

void Terminal::setUpColours() {
  colourMode_ = ColourMode::none;
  if (!has_colors() || start_color() != OK) return;
  // Exact mode needs at least 32 colours that can be redefined; a single failed init_color drops
  // to the 16- or 8-colour mapping.
  if (can_change_color() && COLORS >= 32) {
    // The exact palette in colours 16-31, leaving the terminal's own 16 untouched.
    bool allSet = true;
    for (int colour = 0; colour < 16; ++colour) {
      const terminal::Rgb1000 rgb = terminal::rgbOf(colour);
      allSet = allSet && init_color(static_cast<short>(16 + colour), rgb.red, rgb.green, rgb.blue) == OK;
    }
    if (allSet) {
      colourMode_ = ColourMode::exact;
      return;
    }
  }
  // With fewer than 16 colours, drawCells shows bright foregrounds as bold.
  colourMode_ = COLORS >= 16 ? ColourMode::sixteen : ColourMode::eight;
}

short Terminal::pairOf(int foreground, int background) {
  // Pairs are cached per foreground 0-15 and background 0-7, 128 slots; e.g. foreground 14 on
  // background 1 uses slot 14 × 8 + 1 = 113.
  short& pair = pairs_[static_cast<std::size_t>((foreground & 15) * 8 + (background & 7))];
  // 0 means not made yet; once pairs run out, the cell keeps pair 0, the terminal's default
  // colours.
  if (pair != 0 || nextPair_ >= COLOR_PAIRS || nextPair_ > 32767) return pair;
  short foregroundColour = 0;
  short backgroundColour = 0;
  switch (colourMode_) {
    case ColourMode::exact:
      foregroundColour = static_cast<short>(16 + (foreground & 15));
      backgroundColour = static_cast<short>(16 + (background & 7));
      break;
    case ColourMode::sixteen:
      foregroundColour = static_cast<short>(terminal::ansiColourOf(foreground));
      backgroundColour = static_cast<short>(terminal::ansiColourOf(background & 7));
      break;
    default:
      // Only the low three bits are kept in eight-colour mode; brightness comes from A_BOLD
      // instead.
      foregroundColour = static_cast<short>(terminal::ansiColourOf(foreground) & 7);
      backgroundColour = static_cast<short>(terminal::ansiColourOf(background & 7));
      break;
  }
  // A pair that init_pair refuses stays 0 and is tried again at its next use.
  if (init_pair(static_cast<short>(nextPair_), foregroundColour, backgroundColour) == OK)
    pair = static_cast<short>(nextPair_++);
  return pair;
}

// ---- Drawing ----

bool Terminal::tooSmall() const { return LINES < rows || COLS < columns; }

void Terminal::showCursor(bool visible) {
  const int state = visible ? 1 : 0;
  // curs_set is sent only on a change of what cursorState_ last recorded.
  if (cursorState_ == state) return;
  curs_set(state);
  cursorState_ = state;
}

void Terminal::drawNotice() {
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  // The width is at least 1, so the splitting loop in noticeLines always makes progress.
  const std::vector<std::wstring> lines = noticeLines(std::max(COLS, 1), COLS, LINES);
  // Lines beyond the terminal's height are not drawn.
  for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < LINES; ++i)
    mvwaddnwstr(stdscr, static_cast<int>(i), 0, lines[i].c_str(), static_cast<int>(lines[i].size()));
  showCursor(false);
  wrefresh(stdscr);
  noticeShown_ = true;
  // Marks drawn_ stale, so the frame is drawn in full once the terminal is large enough again.
  drawnValid_ = false;
}

void Terminal::drawCells() {
  // One row of characters, the longest run there can be.
  std::array<cchar_t, columns> run;
  for (int row = 0; row < rows; ++row) {
    int column = 0;
    while (column < columns) {
      const std::size_t first = static_cast<std::size_t>(row * columns + column);
      // Unchanged cells are skipped while drawn_ is valid; after a notice or a resize every cell
      // counts as changed.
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
        attr_t attributes = cell.blink ? A_BLINK : A_NORMAL;
        // Bold stands in for foregrounds 8-15 when the terminal has no bright colours.
        if (colourMode_ == ColourMode::eight || colourMode_ == ColourMode::none)
          if (cell.foreground >= 8) attributes |= A_BOLD;
        const short pair = colourMode_ == ColourMode::none ? 0 : pairOf(cell.foreground, cell.background);
        // The CP437 byte is written as its Unicode character.
        const wchar_t text[2] = {static_cast<wchar_t>(cp437::unicodeOf[cell.character]), 0};
        setcchar(&run[static_cast<std::size_t>(length)], text, attributes, pair, nullptr);
        // drawn_ is updated as the run is built, so it matches what this pass writes.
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
  // After a hang-up nothing is written.
  if (!active_ || hangupSignal) return;
  if (tooSmall()) {
    // The notice is drawn once; later frames only update frame_ until the terminal grows.
    if (!noticeShown_) drawNotice();
    return;
  }
  if (noticeShown_) {
    werase(stdscr);
    // clearok makes the next refresh repaint the whole terminal, which wipes the notice.
    clearok(curscr, TRUE);
    noticeShown_ = false;
    drawnValid_ = false;
  }
  // The cursor is hidden before drawing and shown once the screen stands.
  if (!frame_.cursorVisible) showCursor(false);
  drawCells();
  // Frame positions are 1-based, curses positions 0-based.
  if (frame_.cursorVisible) wmove(stdscr, frame_.cursorRow - 1, frame_.cursorColumn - 1);
  wrefresh(stdscr);
  if (frame_.cursorVisible) showCursor(true);
}

void Terminal::handleResize() {
  // ncurses has already taken the new size; the whole screen is drawn again.
  werase(stdscr);
  // clearok forces a full repaint, since the terminal's content after a resize cannot be relied
  // on.
  clearok(curscr, TRUE);
  noticeShown_ = false;
  drawnValid_ = false;
  render();
}

void Terminal::present(const Frame& frame) {
  // screenFrame_ keeps the program's own frame; frame_ is what render draws, which askYesNo covers
  // with its box and then resets from screenFrame_.
  std::copy(frame.cells.begin(), frame.cells.end(), screenFrame_.cells.begin());
  screenFrame_.cursorVisible = frame.cursorVisible;
  screenFrame_.cursorRow = frame.cursorRow;
  screenFrame_.cursorColumn = frame.cursorColumn;
  frame_ = screenFrame_;
  render();
}

// ---- Keyboard ----

std::vector<Key> Terminal::takeKeys(bool) {
  std::vector<Key> keys;
  if (!active_ || hangupSignal) return keys;
  for (;;) {
    wint_t value = 0;
    // Reads until ERR, which nodelay gives as soon as no input is waiting.
    const int status = wget_wch(stdscr, &value);
    if (status == ERR) break;
    // A resize arrives as a key code; it redraws the screen and is not passed on as a key.
    if (status == KEY_CODE_YES && value == KEY_RESIZE) {
      handleResize();
      continue;
    }
    // Keys typed while the notice hides the screen are dropped: the user cannot see where
    // they would go.
    if (noticeShown_) continue;
    // decodeKey gives nothing for a key the program has no code for, and that key is dropped.
    if (const auto key = terminal::decodeKey(status == KEY_CODE_YES, static_cast<unsigned>(value)))
      keys.push_back(*key);
  }
  return keys;
}

void Terminal::waitForInput(int milliseconds) {
  // With a stop pending it returns at once, so the caller sees the request.
  if (!active_ || stopSignal) return;
  struct pollfd input {};
  input.fd = STDIN_FILENO;
  input.events = POLLIN;
  // poll ends on input, at the time limit, or early when a signal arrives; a negative limit waits
  // with no time limit.
  const int ready = poll(&input, 1, milliseconds);
  if (ready > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    // The terminal has gone away without a hang-up signal.
    hangupSignal = 1;
    stopSignal = 1;
  }
}

void Terminal::sleepMilliseconds(int milliseconds) {
  // Blocks the whole time; keys typed meanwhile stay unread in the input until the next takeKeys.
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool Terminal::stopRequested() { return stopSignal != 0; }

// ---- Sound ----

void Terminal::silenceStandardError() {
  // Sound libraries may report on standard error at any time once loaded; on the terminal that
  // would scribble over the screen.
  if (savedStandardError_ >= 0 || !isatty(STDERR_FILENO)) return;
  // Standard error is copied to a descriptor of 3 or more with close-on-exec and then pointed at
  // /dev/null; the crash handler gets the copy too, so it can put standard error back.
  const int nullDevice = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nullDevice < 0) return;
  savedStandardError_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (savedStandardError_ >= 0) {
    savedStandardErrorForSignal = savedStandardError_;
    dup2(nullDevice, STDERR_FILENO);
  }
  // Closed either way: after dup2, standard error holds its own descriptor.
  close(nullDevice);
}

void Terminal::queueTone(int frequencyHz, int durationTicks) {
  if (!active_ || hangupSignal) return;
  // Silenced before the first tone loads the sound libraries.
  if (!tones_.available()) silenceStandardError();
  // The bell rings only when no device opened and the tone is audible; silence or a zero duration
  // gives nothing.
  if (!tones_.queue(frequencyHz, durationTicks) && frequencyHz != 0 && durationTicks > 0) beep();
}

void Terminal::waitForToneQueue(double seconds) {
  // Checked every 10 ms; returns at once without a device, since queuedSeconds is then 0.
  while (!stopSignal && tones_.queuedSeconds() > seconds)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// ---- The Yes/No box ----

bool Terminal::askYesNo(const std::string& title, const std::vector<std::string>& lines) {
  YesNoBox box(title, lines);
  std::optional<bool> answer;
  // An inactive terminal answers No without drawing.
  if (!active_) answer = false;
  while (!answer) {
    // Each pass draws the box over a fresh copy of the program's frame, so the previous selection
    // is wiped.
    frame_ = screenFrame_;
    frame_.cursorVisible = false;
    box.draw(frame_.cells);
    render();
    bool redraw = false;
    while (!answer && !redraw) {
      if (stopSignal) {
        answer = false;  // a stop request counts as No
        break;
      }
      // Keys after the one that answers are not read, and they go with the box.
      for (const Key& key : takeKeys(true)) {
        const bool wasYes = box.yesSelected();
        answer = box.press(key);
        // Only a change of selection redraws; other keys leave the box as it is.
        if (box.yesSelected() != wasYes) redraw = true;
        if (answer) break;
      }
      // A bounded wait, so the stop flag is checked again at least every 50 ms.
      if (!answer && !redraw) waitForInput(50);
    }
  }
  // Once answered, the program's own frame is shown again.
  frame_ = screenFrame_;
  render();
  return *answer;
}

// ---- Clock ----

std::optional<LocalTime> Terminal::readClock() {
  const std::time_t now = std::time(nullptr);
  struct tm local {};
  // Fails when the time or its conversion cannot be read; the month is made 1-based and the year
  // full (tm_mon 0 gives month 1, tm_year + 1900).
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) return std::nullopt;
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace platform
