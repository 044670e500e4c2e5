/*
 * Draws a Yes/No dialog into the text screen's cells and reads its answer from keys. draw sizes
 * the box from the title, lines and buttons, centres it, then writes shadow, frame, title, lines
 * and buttons through a clipping put. press toggles the selected button or returns an answer.
 * askDrawnYesNo keeps a copy of the screen under the box and redraws from it each time the
 * selection moves, so old highlights never pile up. It presents that copy again at the end.
 */
#include "platform/yes_no_box.h"

#include <algorithm>
#include <string_view>

#include "platform/palette.h"

namespace platform {

namespace {
// The double-line frame in code page 437: ╔ ╗ ╚ ╝ ═ ║.
namespace frame {
constexpr std::uint8_t topLeft = 201, topRight = 187, bottomLeft = 200, bottomRight = 188, horizontal = 205,
                       vertical = 186;
}  // namespace frame
}  // namespace

void YesNoBox::draw(std::span<Cell, screenCellCount> cells) const {
  constexpr int rows = screenRows;
  constexpr int columns = screenColumns;
  constexpr std::string_view yesButton = "[ Yes ]";
  constexpr std::string_view noButton = "[ No ]";
  constexpr int buttonGap = 4;
  // Both buttons plus the gap: 7 + 6 + 4 = 17 columns.
  constexpr int buttonsWidth = static_cast<int>(yesButton.size() + noButton.size()) + buttonGap;
  // The box is at most maxInner + 2 wide, plus a 2-column shadow, which together fill the screen
  // width.
  constexpr int maxInner = columns - 4;  // frame and shadow included, the box stays on screen
  // Height is lineCount + 5, plus one shadow row, so at most rows - 6 lines fit. Lines beyond that
  // are not drawn.
  const int lineCount = std::min(static_cast<int>(lines_.size()), rows - 6);

  // The title needs its length plus 4. For example, a 20-character title and one 30-character line
  // give inner = max(17, 24, 30) = 30, then 34 after the margin, and a width of 36.
  int inner = std::max(buttonsWidth, static_cast<int>(title_.size()) + 4);
  for (int i = 0; i < lineCount; ++i)
    inner = std::max(inner, static_cast<int>(lines_[static_cast<std::size_t>(i)].size()));
  inner = std::min(inner + 4, maxInner);
  const int width = inner + 2;
  // Rows are: top edge, empty row, the lines, empty row, buttons, bottom edge.
  const int height = lineCount + 5;
  const int left = (columns - width) / 2;
  const int top = (rows - height) / 2;

  // Cells outside the screen are skipped silently, so text and shadow are clipped rather than
  // wrapped.
  const auto put = [&](int row, int column, std::uint8_t character, int foreground, int background) {
    if (row < 0 || row >= rows || column < 0 || column >= columns) return;
    cells[static_cast<std::size_t>(row * columns + column)] =
        Cell{character, static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background), false};
  };
  const auto putText = [&](int row, int column, std::string_view text, int maxLength, int foreground, int background) {
    const int length = std::min(static_cast<int>(text.size()), maxLength);
    for (int i = 0; i < length; ++i)
      put(row, column + i, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), foreground, background);
  };
  constexpr int ink = colourNumber(Colour::black);
  constexpr int paper = colourNumber(Colour::lightGrey);
  constexpr int selectedInk = colourNumber(Colour::white);
  constexpr int selectedPaper = colourNumber(Colour::blue);
  constexpr int shadowInk = colourNumber(Colour::darkGrey);
  constexpr int shadowPaper = colourNumber(Colour::black);

  // Shadow: the cells right of and below the box darken.
  for (int row = top + 1; row <= top + height; ++row)
    for (int column = left + 2; column < left + width + 2; ++column) {
      // Only the strip one row below and two columns right of the box is shaded; cells inside the
      // box are skipped.
      if (row < top + height && column < left + width) continue;
      // This check is needed because `under` is read straight from the span, which has no bounds
      // check of its own.
      if (row >= rows || column >= columns) continue;
      const Cell under = cells[static_cast<std::size_t>(row * columns + column)];
      // The shadow keeps the character beneath it and only changes its colours.
      put(row, column, under.character, shadowInk, shadowPaper);
    }

  // Frame: ╔═╗ ║ ║ ╚═╝ in CP437, the title in the top edge.
  put(top, left, frame::topLeft, ink, paper);
  put(top, left + width - 1, frame::topRight, ink, paper);
  put(top + height - 1, left, frame::bottomLeft, ink, paper);
  put(top + height - 1, left + width - 1, frame::bottomRight, ink, paper);
  for (int column = left + 1; column < left + width - 1; ++column) {
    put(top, column, frame::horizontal, ink, paper);
    put(top + height - 1, column, frame::horizontal, ink, paper);
  }
  for (int row = top + 1; row < top + height - 1; ++row) {
    put(row, left, frame::vertical, ink, paper);
    put(row, left + width - 1, frame::vertical, ink, paper);
    for (int column = left + 1; column < left + width - 1; ++column) put(row, column, ' ', ink, paper);
  }
  // The title is clipped so it and the space on each side fit between the corners.
  const int titleLength = std::min(static_cast<int>(title_.size()), inner - 2);
  // Centred in the top edge: with inner 34 and a title of 20, it starts 7 columns after the
  // corner.
  const int titleColumn = left + 1 + (inner - titleLength - 2) / 2;
  put(top, titleColumn, ' ', ink, paper);
  putText(top, titleColumn + 1, title_, titleLength, ink, paper);
  put(top, titleColumn + 1 + titleLength, ' ', ink, paper);

  for (int i = 0; i < lineCount; ++i)
    putText(top + 2 + i, left + 3, lines_[static_cast<std::size_t>(i)], inner - 4, ink, paper);

  const int buttonRow = top + height - 2;
  // The buttons are centred in the same way on the row above the bottom edge.
  const int buttonColumn = left + 1 + (inner - buttonsWidth) / 2;
  putText(buttonRow, buttonColumn, yesButton, static_cast<int>(yesButton.size()), yesSelected_ ? selectedInk : ink,
          yesSelected_ ? selectedPaper : paper);
  // No gets the highlight colours exactly when Yes does not.
  putText(buttonRow, buttonColumn + static_cast<int>(yesButton.size()) + buttonGap, noButton,
          static_cast<int>(noButton.size()), yesSelected_ ? ink : selectedInk, yesSelected_ ? paper : selectedPaper);
}

std::optional<bool> YesNoBox::press(Key key) {
  if (!key.isCharacter()) {
    // There are only two buttons, so either arrow simply switches between them.
    if (key.scanCode == scan::left || key.scanCode == scan::right) yesSelected_ = !yesSelected_;
    return std::nullopt;
  }
  switch (key.code) {
    case 'Y':
    case 'y':
    case 'O':
    case 'o': return true;
    case 'N':
    case 'n': return false;
    case key::enter:
    // Enter and Space answer with whichever button is selected, Yes at first.
    case key::space: return yesSelected_;
    case key::tab: yesSelected_ = !yesSelected_; return std::nullopt;
    default: return std::nullopt;
  }
}

// No window or text is changed until the box closes, when the held screen is presented again.
bool askDrawnYesNo(Platform& platform, const Frame& screen, const std::string& title,
                   const std::vector<std::string>& lines) {
  HeldFrame under;
  under.hold(screen);
  YesNoBox box(title, lines);
  std::optional<bool> answer;
  while (!answer && !platform.stopRequested()) {
    // Each pass draws on a fresh copy of the original screen, so the shadow darkens the real cells
    // once and the old highlight goes away.
    HeldFrame boxed = under;
    boxed.cursorVisible = false;
    box.draw(boxed.cells);
    platform.present(boxed.frame());
    // Keys are read until one answers, or moves the selection, which draws the box again.
    bool moved = false;
    while (!answer && !moved && !platform.stopRequested()) {
      // Once a key answers, the keys taken with it are dropped along with the box.
      for (const Key& key : platform.takeKeys(true)) {
        const bool wasYes = box.yesSelected();
        answer = box.press(key);
        moved = moved || box.yesSelected() != wasYes;
        if (answer) break;
      }
      // The loop sleeps only when the keys taken so far neither answered nor moved the selection.
      if (!answer && !moved) platform.waitForInput(noTimeLimit);
    }
  }
  platform.present(under.frame());
  // A stop request ends the loop with no answer, which counts as No.
  return answer.value_or(false);
}

}  // namespace platform
