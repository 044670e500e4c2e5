// The sixteen colours of the text screen, by name and by their exact red, green and blue.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Palette order (not the ANSI order): the eight dark colours, then their bright forms.
enum class Colour : std::uint8_t {
  // Each number's bit 0 is blue, bit 1 green, bit 2 red and bit 3 brightness: red 4 plus blue 1
  // gives magenta 5, and adding 8 gives lightMagenta 13.
  black,
  blue,
  green,
  cyan,
  red,
  magenta,
  brown,
  lightGrey,
  darkGrey,
  lightBlue,
  lightGreen,
  lightCyan,
  lightRed,
  lightMagenta,
  yellow,
  white
};

// Matches the sixteen enumerators and the size of paletteRgb.
inline constexpr int colourCount = 16;
// Eight is the number of dark colours that come first in palette order, black through lightGrey.
inline constexpr int backgroundColourCount = 8;

// The number is also the index into paletteRgb: lightRed gives 12, whose entry is {0xFF, 0x55,
// 0x55}.
constexpr int colourNumber(Colour colour) { return static_cast<int>(colour); }

struct Rgb {
  std::uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

// Dark colours use 0x00 and 0xAA components. Each bright colour raises 0x00 to 0x55 and 0xAA to
// 0xFF. Brown is the only exception, with its green at 0x55.
inline constexpr std::array<Rgb, colourCount> paletteRgb = {{{0x00, 0x00, 0x00},
                                                             {0x00, 0x00, 0xAA},
                                                             {0x00, 0xAA, 0x00},
                                                             {0x00, 0xAA, 0xAA},
                                                             {0xAA, 0x00, 0x00},
                                                             {0xAA, 0x00, 0xAA},
                                                             {0xAA, 0x55, 0x00},
                                                             {0xAA, 0xAA, 0xAA},
                                                             {0x55, 0x55, 0x55},
                                                             {0x55, 0x55, 0xFF},
                                                             {0x55, 0xFF, 0x55},
                                                             {0x55, 0xFF, 0xFF},
                                                             {0xFF, 0x55, 0x55},
                                                             {0xFF, 0x55, 0xFF},
                                                             {0xFF, 0xFF, 0x55},
                                                             {0xFF, 0xFF, 0xFF}}};

}  // namespace platform
