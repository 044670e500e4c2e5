// The real terminal: ncursesw for the screen and the keyboard, the tone player for sound.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/locale/locale_text.h"
#include "platform/platform.h"
#include "platform/sdl/tone_player.h"
#include "platform/terminal/key_decoder.h"

struct screen;

namespace platform {

// Standard input and output are not a terminal ncurses can drive.
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Terminal : public Platform {
 public:
  // Takes over the terminal; throws TerminalUnavailable when that is impossible.
  Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal() override;

  // Gives the terminal back as it was (also done by the destructor, at exit and on a fatal
  // signal). Safe to call more than once.
  void restore();

  void present(const Frame& frame) override;
  std::vector<Key> takeKeys(bool forWait) override;
  void waitForInput(int milliseconds) override;
  void queueTone(int frequencyHz, int durationTicks) override;
  void waitForToneQueue(double seconds) override;
  bool askYesNo(const std::string& title, const std::vector<std::string>& lines) override;
  bool stopRequested() override;
  std::optional<std::string> fileSystemName(std::string_view cp437Name) override;

 private:
  static constexpr int rows = screenRows;
  static constexpr int columns = screenColumns;
  using Cells = std::array<Cell, screenCellCount>;

  enum class ColourMode { none, eight, sixteen, cube256, direct };

  void setUpColours();
  void askForScreenSize();
  void handleSuspendAndContinue();
  void applyPendingResize();
  void repaint();
  void readInput(std::vector<Key>& keys);
  void waitForWake(int milliseconds);
  void render();
  void drawCells();
  bool drawSmallChange();
  void refreshCurses();
  void handCursorBackToCurses();
  void drawNotice();
  void handleResize();
  bool tooSmall() const;
  void showCursor(bool visible);
  int pairOf(int foreground, int background);
  bool boldForBright() const { return colourMode_ == ColourMode::eight || colourMode_ == ColourMode::none; }
  void silenceStandardError();
  bool terminalLost() const;

  struct screen* screen_ = nullptr;
  bool active_ = false;
  HeldFrame frame_;  // what is shown
  Cells drawn_;      // what has been handed to ncurses
  bool drawnValid_ = false;
  // Where the terminal's cursor stands, and where ncurses believes it stands: a small change
  // written directly leaves ncurses's belief behind until its next refresh. Row, column from 0.
  struct Place {
    int row = 0;
    int column = 0;
    bool operator==(const Place&) const = default;
  };
  std::optional<Place> terminalCursor_;
  Place cursesCursor_;
  bool moveStandoutMode_ = false;  // attributes survive cursor moves (terminfo msgr)
  bool noticeShown_ = false;
  int cursorState_ = -1;
  ColourMode colourMode_ = ColourMode::none;
  std::array<int, 16 * 8> pairs_{};
  int nextPair_ = 1;
  std::unique_ptr<LocaleText> text_;
  std::unique_ptr<KeyDecoder> decoder_;
  TonePlayer tones_;
  int savedStandardError_ = -1;
  std::string sizeAsked_;  // the request for 80x25, if one was needed
  std::string sizeBack_;   // the request giving the terminal its size back, if one was asked
};

}  // namespace platform
