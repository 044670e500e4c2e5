// Pure pieces of the terminal back-end: how a key read by ncurses becomes a program key, and
// how a palette colour becomes a terminal colour.
#pragma once

#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#include <curses.h>

#include <cstdint>
#include <optional>

#include "platform/palette.h"
#include "platform/platform.h"
#include "text/cp437.h"

namespace platform::terminal {

// One result of wget_wch: `isKeyCode` when it returned KEY_CODE_YES (a function key), else
// `value` is a character. Nothing for keys the program has no use for (or no CP437 code).
inline std::optional<Key> decodeKey(bool isKeyCode, unsigned value) {
  if (isKeyCode) {
    if (value >= static_cast<unsigned>(KEY_F(1)) && value <= static_cast<unsigned>(KEY_F(10)))
      return Key{0, static_cast<std::uint8_t>(scan::f1 + (value - KEY_F(1)))};
    switch (value) {
      case KEY_F(11): return Key{0, scan::f11};
      case KEY_F(12): return Key{0, scan::f12};
      case KEY_UP: return Key{0, scan::up};
      case KEY_DOWN: return Key{0, scan::down};
      case KEY_LEFT: return Key{0, scan::left};
      case KEY_RIGHT: return Key{0, scan::right};
      case KEY_HOME: case KEY_A1: case KEY_FIND: return Key{0, scan::home};
      case KEY_END: case KEY_C1: case KEY_SELECT: return Key{0, scan::end};
      case KEY_PPAGE: case KEY_A3: return Key{0, scan::pageUp};
      case KEY_NPAGE: case KEY_C3: return Key{0, scan::pageDown};
      case KEY_IC: return Key{0, scan::insert};
      case KEY_DC: return Key{0, scan::del};
      case KEY_ENTER: return Key{13, 0};
      case KEY_BACKSPACE: return Key{8, 0};
      default: return std::nullopt;
    }
  }
  switch (value) {
    case 0: return std::nullopt;
    case '\n': case '\r': return Key{13, 0};
    case 127: case 8: return Key{8, 0};
    default: break;
  }
  if (value > 0x10FFFF) return std::nullopt;
  const auto byte = cp437::byteOf(static_cast<char32_t>(value));
  if (!byte || *byte == 0) return std::nullopt;
  return Key{*byte, 0};
}

// The curses colour number of palette colour 0-15 in the terminal's own 16 colours (the
// palette runs black, blue, green, cyan, red, magenta, brown, light grey, then the bright
// ones; ANSI swaps blue with red and cyan with brown).
inline int ansiColourOf(int paletteColour) {
  static constexpr int ansiOrder[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                       COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return ansiOrder[paletteColour & 7] + (paletteColour & 8);
}

// The palette colour's red, green and blue on the 0-1000 scale of init_color, rounded up so
// that ncurses' conversion back to 0-255 gives the exact byte.
struct Rgb1000 {
  short red, green, blue;
  bool operator==(const Rgb1000&) const = default;
};
inline Rgb1000 rgbOf(int paletteColour) {
  const Rgb rgb = paletteRgb[static_cast<std::size_t>(paletteColour & 15)];
  const auto scale = [](std::uint32_t channel) { return static_cast<short>((channel * 1000 + 254) / 255); };
  return {scale(rgb.red), scale(rgb.green), scale(rgb.blue)};
}

}  // namespace platform::terminal
