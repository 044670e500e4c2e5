/*
 * Turns a frame and a blink phase into 640x400 pixels, one 8x16 glyph per cell. renderCell paints
 * one cell. renderChanges walks every cell, repaints only those whose look differs from the frame
 * already in the pixels, and returns their bounding box. PixelScreen::draw feeds it the shown and
 * drawn frames, then records the shown one as drawn.
 */
#include "platform/window/window_renderer.h"

#include <algorithm>
#include <cmath>

namespace platform::window {

void renderCell(const Frame& frame, int row, int column, BlinkPhase phase, Picture picture,
                const PixelPalette& palette) {
  const Cell& cell = frame.cell(row, column);
  const std::uint32_t background = palette[cell.background % backgroundColourCount];
  // With sixteen colours the mask keeps the low four bits, so a foreground of 18 draws colour 2.
  const std::uint32_t foreground = palette[cell.foreground & (colourCount - 1)];
  const bool characterShown = !cell.blink || phase == BlinkPhase::shown;
  const bool cursorShown =
      frame.cursorVisible && phase == BlinkPhase::shown && frame.cursorRow == row && frame.cursorColumn == column;
  const auto& glyph = glyphRows[cell.character];

  // Top-left pixel of the 1-based cell: row 2, column 3 starts at 1*16*640 + 2*8 = 10256.
  std::uint32_t* line =
      picture.data() + static_cast<std::size_t>((row - 1) * glyphHeight * pictureWidth + (column - 1) * glyphWidth);
  for (int y = 0; y < glyphHeight; ++y, line += pictureWidth) {
    std::uint8_t bits = characterShown ? glyph[static_cast<std::size_t>(y)] : 0;
    // The cursor's two rows are solid foreground over the glyph, in the shown phase only.
    if (cursorShown && y >= cursorFirstPixelRow && y <= cursorLastPixelRow) bits = 0xFF;
    // Bit 7 is the leftmost pixel, so x = 0 tests 0x80.
    for (int x = 0; x < glyphWidth; ++x) line[x] = (bits & (0x80 >> x)) != 0 ? foreground : background;
  }
}

std::optional<CellArea> renderChanges(const Frame& shown, const Frame* drawn, BlinkPhase drawnPhase, BlinkPhase phase,
                                      Picture picture, const PixelPalette& palette) {
  const bool phaseTurned = phase != drawnPhase;
  const auto isCursorCell = [](const Frame& frame, int row, int column) {
    return frame.cursorVisible && frame.cursorRow == row && frame.cursorColumn == column;
  };
  const bool cursorMoved =
      drawn != nullptr && (shown.cursorVisible != drawn->cursorVisible || shown.cursorRow != drawn->cursorRow ||
                           shown.cursorColumn != drawn->cursorColumn);
  // The area starts inverted, so the first changed cell sets every bound, and a bottom still at 0
  // means nothing was drawn.
  CellArea area{screenRows + 1, screenColumns + 1, 0, 0};
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column) {
      const Cell& cell = shown.cell(row, column);
      // The cursor's old cell counts too, so a moved cursor is erased from where it was.
      const bool cursorHere =
          isCursorCell(shown, row, column) || (drawn != nullptr && isCursorCell(*drawn, row, column));
      const bool changed = drawn == nullptr || cell != drawn->cell(row, column) || (phaseTurned && cell.blink) ||
                           (cursorHere && (phaseTurned || cursorMoved));
      if (!changed) continue;
      renderCell(shown, row, column, phase, picture, palette);
      area = CellArea{std::min(area.top, row), std::min(area.left, column), std::max(area.bottom, row),
                      std::max(area.right, column)};
    }
  if (area.bottom == 0) return std::nullopt;
  return area;
}

bool frameBlinks(const Frame& frame) {
  if (frame.cursorVisible) return true;
  return std::any_of(frame.cells.begin(), frame.cells.end(), [](const Cell& cell) { return cell.blink; });
}

BlinkPhase blinkPhaseAt(double elapsedMilliseconds) {
  // The count truncates: 600 ms is 2 half periods, so shown, and 300 ms is 1, so hidden.
  const auto halfPeriods = static_cast<long long>(elapsedMilliseconds / blinkHalfPeriodMilliseconds);
  return halfPeriods % 2 == 0 ? BlinkPhase::shown : BlinkPhase::hidden;
}

double millisecondsToPhaseTurn(double elapsedMilliseconds) {
  // At 600 ms the phase turns in 267 - 66 = 201 ms.
  return blinkHalfPeriodMilliseconds - std::fmod(elapsedMilliseconds, blinkHalfPeriodMilliseconds);
}

PixelArea pixelAreaOf(const CellArea& area) {
  // Rows 2-3, column 5 give x 32, y 16, width 8, height 32.
  return PixelArea{(area.left - 1) * glyphWidth, (area.top - 1) * glyphHeight,
                   (area.right - area.left + 1) * glyphWidth, (area.bottom - area.top + 1) * glyphHeight};
}

std::optional<CellArea> PixelScreen::draw(BlinkPhase phase) {
  const Frame drawnFrame = drawn_.frame();
  // Until a first draw the pixels hold nothing valid, so a null drawn frame makes every cell draw.
  const auto area = renderChanges(shown_.frame(), drawnValid_ ? &drawnFrame : nullptr, drawnPhase_, phase,
                                  Picture(pixels_.get(), picturePixelCount), palette_);
  // The frame and phase are recorded even when no cell changed, so the next call compares against
  // them.
  drawn_ = shown_;
  drawnPhase_ = phase;
  drawnValid_ = true;
  return area;
}

}  // namespace platform::window
