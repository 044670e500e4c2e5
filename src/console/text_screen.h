// The 80x25 text screen: cells, colours, cursor and the printing rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace console {

using Cell = platform::Cell;

class TextScreen {
 public:
  static constexpr int rowCount = platform::screenRows;
  static constexpr int columnCount = platform::screenColumns;
  static constexpr int lastScrollRow = 24;

  struct Snapshot {
    std::array<Cell, rowCount * columnCount> cells;
    int cursorRow;
    int cursorColumn;
    bool pendingLineEnd;
  };

  TextScreen();

  // Each returns false (changing nothing) when an argument is out of range.
  bool setColours(std::optional<int> foreground, std::optional<int> background);
  bool moveCursor(std::optional<int> row, std::optional<int> column, std::optional<int> showCursor = std::nullopt);

  void clearScreen();
  void printText(std::string_view text, bool endLine);
  void printItem(std::string_view text);
  std::string tabTo(int column) const;
  void nextZone();
  void lineEnd();

  // From now on only row 25 scrolls (used by the program end).
  void scrollRow25Only() { row25Only_ = true; }

  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
  std::string rowText(int row) const;  // 80 CP437 bytes
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool pendingLineEnd() const { return pendingLineEnd_; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  // The cells and cursor as a back-end shows them (valid while the screen lives).
  platform::Frame frame() const { return platform::Frame{cells_, cursorRow_, cursorColumn_, cursorVisible_}; }

  Snapshot snapshot() const;
  void restore(const Snapshot& snapshot);

 private:
  static int index(int row, int column) { return (row - 1) * columnCount + (column - 1); }
  Cell blankCell() const;
  void putCharacter(std::uint8_t character);

  std::array<Cell, rowCount * columnCount> cells_;
  int foreground_ = 7;
  int background_ = 0;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool pendingLineEnd_ = false;
  bool cursorVisible_ = false;
  bool row25Only_ = false;
};

}  // namespace console
