// Pure pieces of the terminal back-end: how a palette colour becomes a terminal colour.
#pragma once

#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#include <curses.h>

#include <cstdint>
#include <cstdlib>

#include "platform/palette.h"

namespace platform::terminal {

// The curses colour number of palette colour 0-15 in the terminal's own 16 colours (the
// palette runs black, blue, green, cyan, red, magenta, brown, light grey, then the bright
// ones; ANSI swaps blue with red and cyan with brown).
inline int ansiColourOf(int paletteColour) {
  static constexpr int ansiOrder[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                       COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return ansiOrder[paletteColour & 7] + (paletteColour & 8);
}

// The palette colour as a direct colour number (0xRRGGBB).
inline int directColourOf(int paletteColour) {
  const Rgb rgb = paletteRgb[static_cast<std::size_t>(paletteColour & 15)];
  return rgb.red << 16 | rgb.green << 8 | rgb.blue;
}

// The entry 16-255 of the fixed 256-colour set (6x6x6 cube, then 24 greys) nearest to the
// palette colour.
inline int nearest256ColourOf(int paletteColour) {
  const Rgb rgb = paletteRgb[static_cast<std::size_t>(paletteColour & 15)];
  constexpr int levels[6] = {0, 95, 135, 175, 215, 255};
  const auto distance = [&](int red, int green, int blue) {
    return (red - rgb.red) * (red - rgb.red) + (green - rgb.green) * (green - rgb.green) +
           (blue - rgb.blue) * (blue - rgb.blue);
  };
  const auto nearestLevel = [&](int channel) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
      if (std::abs(levels[i] - channel) < std::abs(levels[best] - channel)) best = i;
    return best;
  };
  const int red = nearestLevel(rgb.red), green = nearestLevel(rgb.green), blue = nearestLevel(rgb.blue);
  int best = 16 + 36 * red + 6 * green + blue;
  int bestDistance = distance(levels[red], levels[green], levels[blue]);
  for (int grey = 0; grey < 24; ++grey) {
    const int level = 8 + 10 * grey;
    if (distance(level, level, level) < bestDistance) {
      bestDistance = distance(level, level, level);
      best = 232 + grey;
    }
  }
  return best;
}

}  // namespace platform::terminal
