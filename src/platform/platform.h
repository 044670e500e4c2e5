// The seam between the program's own rules and the outside world: what a back-end (terminal,
// window, web page, headless) must provide. It includes nothing of the console above it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/palette.h"

namespace platform {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;
inline constexpr int screenCellCount = screenRows * screenColumns;

// waitForInput with no time limit.
inline constexpr int noTimeLimit = -1;

// One character cell: a CP437 byte, a foreground colour 0-15, a background colour 0-7, blink.
struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool blink = false;
  bool operator==(const Cell&) const = default;
  Colour foregroundColour() const { return static_cast<Colour>(foreground); }
  Colour backgroundColour() const { return static_cast<Colour>(background); }
};

// What a back-end shows: the cells row by row (row 1 first) and the cursor (1-based).
struct Frame {
  std::span<const Cell, screenCellCount> cells;
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorVisible = false;
  const Cell& cell(int row, int column) const {
    return cells[static_cast<std::size_t>((row - 1) * screenColumns + (column - 1))];
  }
};

// A frame that holds its own copy of the cells: what a back-end keeps of the last one presented.
struct HeldFrame {
  std::array<Cell, screenCellCount> cells{};
  bool cursorVisible = false;
  int cursorRow = 1;
  int cursorColumn = 1;
  void hold(const Frame& frame) {
    std::copy(frame.cells.begin(), frame.cells.end(), cells.begin());
    cursorVisible = frame.cursorVisible;
    cursorRow = frame.cursorRow;
    cursorColumn = frame.cursorColumn;
  }
  Frame frame() const { return Frame{cells, cursorRow, cursorColumn, cursorVisible}; }
};

// A key press: a CP437 character code 1-255, or code 0 with the scan code of a
// non-character key (arrows, function keys, Home, End, Page Up/Down, Insert, Delete).
// `pasted` marks the characters of a paste, which the type-ahead limit does not apply to.
struct Key {
  std::uint8_t code = 0;
  std::uint8_t scanCode = 0;
  bool pasted = false;
  bool isCharacter() const { return code != 0; }
  bool operator==(const Key&) const = default;
};

// Character codes of the control keys.
namespace key {
inline constexpr std::uint8_t bell = 7, backspace = 8, tab = 9, lineFeed = 10, verticalTab = 11, formFeed = 12,
                              enter = 13, escape = 27, space = 32, del = 127;
// The four cursor-movement codes of the PC keyboard's control range.
inline constexpr std::uint8_t cursorRight = 28, cursorLeft = 29, cursorUp = 30, cursorDown = 31;
}  // namespace key

// PC scan codes of the non-character keys.
namespace scan {
inline constexpr std::uint8_t f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66, f9 = 67, f10 = 68,
                              f11 = 133, f12 = 134;
inline constexpr std::uint8_t home = 71, up = 72, pageUp = 73, left = 75, right = 77, end = 79, down = 80,
                              pageDown = 81, insert = 82, del = 83;
}  // namespace scan

// Tone durations are counted in clock ticks of 1/18.2 second.
inline constexpr double toneTicksPerSecond = 18.2;

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Shows the frame now (a back-end redraws only what changed).
  virtual void present(const Frame& frame) = 0;

  // Keys that have arrived since the last call, oldest first. `forWait` is true when the
  // program is waiting for a key with an empty buffer.
  virtual std::vector<Key> takeKeys(bool forWait) = 0;

  // Sleeps until a key may have arrived or about `milliseconds` have passed (no time limit
  // when negative: a signal, a resize or a key ends the wait).
  virtual void waitForInput(int milliseconds) = 0;

  // Plain pause (the bell character of the line input), ended early by a stop request. The
  // keys typed meanwhile are returned, oldest first, for the caller to keep. By default a wait
  // for input until the time is up.
  virtual std::vector<Key> sleepMilliseconds(int milliseconds);

  // Appends a tone to the sound queue; returns at once. 0 Hz is silence.
  virtual void queueTone(int frequencyHz, int durationTicks) = 0;
  // Waits until at most `seconds` of queued sound remain.
  virtual void waitForToneQueue(double seconds) = 0;

  // Modal Yes/No box over the screen; true for Yes. Lines are CP437 text. The keys typed ahead
  // and read by the box go with it (askDrawnYesNo, yes_no_box.h).
  virtual bool askYesNo(const std::string& title, const std::vector<std::string>& lines) = 0;

  // Local calendar date and time; nothing when the clock cannot be read. By default the
  // system's local clock.
  virtual std::optional<LocalTime> readClock();

  // Ctrl+C, a closed terminal, SIGTERM (or, headless, the end of the key script).
  virtual bool stopRequested() = 0;

  // The name a CP437 file name has on disk; nothing when it cannot be spelt there. By
  // default the bytes themselves.
  virtual std::optional<std::string> fileSystemName(std::string_view cp437Name) { return std::string(cp437Name); }
};

}  // namespace platform
