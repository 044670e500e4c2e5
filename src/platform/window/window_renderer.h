// Pure drawing of the window: a frame and the blink phase become 640x400 pixels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/window/window_glyphs.h"

namespace platform::window {

inline constexpr int pictureWidth = screenColumns * glyphWidth;   // 640
inline constexpr int pictureHeight = screenRows * glyphHeight;    // 400
inline constexpr int picturePixelCount = pictureWidth * pictureHeight;

// Pixels as 0xAARRGGBB, row by row from the top left.
using Picture = std::span<std::uint32_t, picturePixelCount>;

// Blinking text and the cursor are shown in the first half of each blink period.
enum class BlinkPhase { shown, hidden };
inline constexpr int blinkHalfPeriodMilliseconds = 267;

// The cursor underline: the two pixel rows above the bottom row of the cell.
inline constexpr int cursorFirstPixelRow = 13;
inline constexpr int cursorLastPixelRow = 14;

std::uint32_t argbOfColour(int paletteColour);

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
void renderFrame(const Frame& frame, BlinkPhase phase, Picture picture);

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

}  // namespace platform::window
