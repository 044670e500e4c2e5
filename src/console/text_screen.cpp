/*
 * Holds the 80x25 grid of cells, the colours and the cursor, and applies the printing rules. Rows
 * 1 to 24 scroll, and a character written in the last column leaves a pending line end rather than
 * moving down at once, so the next output decides whether a new line starts. Snapshot and restore
 * copy the cells, the cursor and that pending flag.
 */
#include "console/text_screen.h"

#include "model/print_zones.h"

namespace console {

TextScreen::TextScreen() { cells_.fill(Cell{}); }

Cell TextScreen::blankCell() const {
  // A foreground of 16 to 31 keeps its low four bits as the colour and sets the cell's last field:
  // 20 gives colour 4 with that flag.
  return Cell{' ', static_cast<std::uint8_t>(foreground_ & 15), static_cast<std::uint8_t>(background_),
              foreground_ >= 16};
}

bool TextScreen::setColours(std::optional<int> foreground, std::optional<int> background) {
  if (foreground && (*foreground < 0 || *foreground > 31)) return false;
  if (background && (*background < 0 || *background > 15)) return false;
  if (foreground) foreground_ = *foreground;
  // The background accepts 0 to 15 but only 0 to 7 is stored, so 12 becomes 4.
  if (background) background_ = *background % 8;
  return true;
}

bool TextScreen::moveCursor(std::optional<int> row, std::optional<int> column, std::optional<int> showCursor) {
  if (row && (*row < 1 || *row > rowCount)) return false;
  if (column && (*column < 1 || *column > columnCount)) return false;
  if (showCursor && (*showCursor < 0 || *showCursor > 1)) return false;
  if (row) cursorRow_ = *row;
  if (column) cursorColumn_ = *column;
  if (showCursor) cursorVisible_ = *showCursor == 1;
  // Any accepted move drops a pending line end, even a move that gives no row or column.
  pendingLineEnd_ = false;
  return true;
}

void TextScreen::clearScreen() {
  cells_.fill(blankCell());
  cursorRow_ = 1;
  cursorColumn_ = 1;
  pendingLineEnd_ = false;
}

void TextScreen::lineEnd() {
  cursorColumn_ = 1;
  pendingLineEnd_ = false;
  // In row-25-only mode, a line end on row 25 blanks that row instead of scrolling, and the cursor
  // stays on it.
  if (row25Only_ && cursorRow_ == rowCount) {
    for (int c = 1; c <= columnCount; ++c) cells_[index(rowCount, c)] = blankCell();
    return;
  }
  ++cursorRow_;
  // Passing row 24 moves rows 2 to 24 up by one and blanks row 24; row 25 is never scrolled here.
  if (cursorRow_ > lastScrollRow) {
    for (int r = 1; r < lastScrollRow; ++r)
      for (int c = 1; c <= columnCount; ++c) cells_[index(r, c)] = cells_[index(r + 1, c)];
    for (int c = 1; c <= columnCount; ++c) cells_[index(lastScrollRow, c)] = blankCell();
    cursorRow_ = lastScrollRow;
  }
}

void TextScreen::putCharacter(std::uint8_t character) {
  Cell& target = cells_[index(cursorRow_, cursorColumn_)];
  target = blankCell();
  target.character = character;
  ++cursorColumn_;
}

void TextScreen::printText(std::string_view text, bool endLine) {
  // An empty text without a line end leaves a pending line end in place.
  if (pendingLineEnd_ && (!text.empty() || endLine)) {
    pendingLineEnd_ = false;
    // A pending line end followed only by a line end is dropped, since the cursor already counts
    // as ending the row; followed by text, it first becomes a real new line.
    if (!text.empty()) lineEnd();
  }
  bool lastCausedLineEnd = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto character = static_cast<std::uint8_t>(text[i]);
    lastCausedLineEnd = false;
    if (character == '\f') {
      clearScreen();
      continue;
    }
    if (character == '\r') {
      lineEnd();
      lastCausedLineEnd = true;
      continue;
    }
    putCharacter(character);
    if (cursorColumn_ > columnCount) {
      // Filling column 80 moves down only when more characters follow or a line end was asked for.
      // Otherwise the cursor stays on column 80 with the line end pending.
      if (i + 1 < text.size() || endLine) {
        lineEnd();
        lastCausedLineEnd = true;
      } else {
        cursorColumn_ = columnCount;
        pendingLineEnd_ = true;
      }
    }
  }
  // When a final carriage return or wrap has already ended the line, endLine adds no second one.
  if (endLine && !lastCausedLineEnd) lineEnd();
}

void TextScreen::printItem(std::string_view text) {
  // A tabulation result that starts with a carriage return brings its own line end.
  const bool bringsLineEnd = !text.empty() && text.front() == '\r';
  if (!pendingLineEnd_ && !bringsLineEnd && cursorColumn_ != 1 &&
      cursorColumn_ + static_cast<int>(text.size()) - 1 > columnCount)
    lineEnd();
  printText(text, false);
}

std::string TextScreen::tabTo(int column) const {
  // Columns past 80 wrap, so 85 becomes 5; 160 wraps to 0, and 0 or less becomes 1.
  if (column > columnCount) column %= columnCount;
  if (column <= 0) column = 1;
  if (cursorColumn_ <= column) return std::string(static_cast<std::size_t>(column - cursorColumn_), ' ');
  // Moving backwards gives a carriage return and then column minus 1 spaces: with the cursor at 30
  // and a target of 10, that is "\r" and nine spaces.
  return "\r" + std::string(static_cast<std::size_t>(column - 1), ' ');
}

void TextScreen::nextZone() {
  if (pendingLineEnd_) {
    lineEnd();
    return;
  }
  // Past the last zone the rest of the row fills up, column 80 included, and the cursor is
  // left pending there.
  do {
    printText(" ", false);
    if (cursorColumn_ == 1) return;
    if (model::startsPrintZone(cursorColumn_) && cursorColumn_ <= model::lastScreenZoneColumn) return;
  } while (!pendingLineEnd_);
}

std::string TextScreen::rowText(int row) const {
  std::string text(columnCount, ' ');
  for (int c = 1; c <= columnCount; ++c)
    text[static_cast<std::size_t>(c - 1)] = static_cast<char>(cell(row, c).character);
  return text;
}

TextScreen::Snapshot TextScreen::snapshot() const {
  return Snapshot{cells_, cursorRow_, cursorColumn_, pendingLineEnd_};
}

void TextScreen::restore(const Snapshot& snapshot) {
  cells_ = snapshot.cells;
  cursorRow_ = snapshot.cursorRow;
  cursorColumn_ = snapshot.cursorColumn;
  pendingLineEnd_ = snapshot.pendingLineEnd;
}

}  // namespace console
