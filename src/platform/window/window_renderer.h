// Pure drawing of the window, and of the page, which shows the same pixels: a frame and the
// blink phase become 640x400 pixels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/window/window_glyphs.h"

namespace platform::window {

inline constexpr int pictureWidth = screenColumns * glyphWidth;  // 640
inline constexpr int pictureHeight = screenRows * glyphHeight;   // 400
inline constexpr int picturePixelCount = pictureWidth * pictureHeight;

// Pixels as 0xAARRGGBB, row by row from the top left.
using Picture = std::span<std::uint32_t, picturePixelCount>;

// Blinking text and the cursor are shown in the first half of each blink period.
enum class BlinkPhase { shown, hidden };
inline constexpr int blinkHalfPeriodMilliseconds = 267;

// The cursor underline: the two pixel rows above the bottom row of the cell.
inline constexpr int cursorFirstPixelRow = 13;
inline constexpr int cursorLastPixelRow = 14;

// The sixteen colours as the picture's pixels hold them.
using PixelPalette = std::array<std::uint32_t, colourCount>;
constexpr PixelPalette pixelPalette(bool canvasOrder) {
  PixelPalette pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Rgb& rgb = paletteRgb[i];
    pixels[i] = canvasOrder ? 0xFF000000u | (std::uint32_t{rgb.blue} << 16) | (std::uint32_t{rgb.green} << 8) | rgb.red
                            : 0xFF000000u | (std::uint32_t{rgb.red} << 16) | (std::uint32_t{rgb.green} << 8) | rgb.blue;
  }
  return pixels;
}
// 0xAARRGGBB, as the window's surfaces take them.
inline constexpr PixelPalette argbPixels = pixelPalette(false);
// The bytes red, green, blue, alpha in memory (little-endian words), as a canvas's image data.
inline constexpr PixelPalette canvasPixels = pixelPalette(true);

// Draws cell (row, column), 1-based, with the cursor when it stands there.
void renderCell(const Frame& frame, int row, int column, BlinkPhase phase, Picture picture,
                const PixelPalette& palette = argbPixels);

// A rectangle of cells, 1-based, bounds included.
struct CellArea {
  int top, left, bottom, right;
  bool operator==(const CellArea&) const = default;
};

// Draws what differs between the picture's frame (`drawn`, drawn in `drawnPhase`; nothing when
// the picture holds no frame yet, which draws every cell) and `shown` in `phase`: the changed
// cells, the blinking ones when the phase turned, the cursor's old and new cells. Returns the
// area drawn, nothing when no cell changed.
std::optional<CellArea> renderChanges(const Frame& shown, const Frame* drawn, BlinkPhase drawnPhase, BlinkPhase phase,
                                      Picture picture, const PixelPalette& palette = argbPixels);

// Whether the frame looks different in the two blink phases.
bool frameBlinks(const Frame& frame);

// The blink phase `elapsedMilliseconds` after the screen started, and the time until it turns.
BlinkPhase blinkPhaseAt(double elapsedMilliseconds);
double millisecondsToPhaseTurn(double elapsedMilliseconds);

// The pixels of a cell area: left, top, width and height.
struct PixelArea {
  int x, y, width, height;
  bool operator==(const PixelArea&) const = default;
};
PixelArea pixelAreaOf(const CellArea& area);

// The picture of a back-end that draws the cells itself (the window, the page): the frame it
// should show, the one its pixels hold, and the drawing of what differs between them.
class PixelScreen {
 public:
  // The pixels are left uncleared: the first draw() draws every one.
  explicit PixelScreen(const PixelPalette& palette)
      : palette_(palette), pixels_(new std::uint32_t[picturePixelCount]) {}

  // The frame to show from now on, drawn by the next draw().
  void show(const Frame& frame) { shown_.hold(frame); }
  const HeldFrame& shown() const { return shown_; }
  // Every cell is drawn again by the next draw() (a new window size).
  void drawAllAgain() { drawnValid_ = false; }
  // Draws in `phase` what differs from what the pixels hold; the area drawn, nothing when no
  // cell changed.
  std::optional<CellArea> draw(BlinkPhase phase);
  // Whether the frame shown looks different in `phase` from the pixels drawn.
  bool blinkTurned(BlinkPhase phase) const { return blinks() && phase != drawnPhase_; }
  bool blinks() const { return frameBlinks(shown_.frame()); }

  std::uint32_t* pixels() { return pixels_.get(); }

 private:
  const PixelPalette& palette_;
  std::unique_ptr<std::uint32_t[]> pixels_;
  HeldFrame shown_;  // what should be on screen
  HeldFrame drawn_;  // what the pixels hold
  bool drawnValid_ = false;
  BlinkPhase drawnPhase_ = BlinkPhase::shown;
};

}  // namespace platform::window
