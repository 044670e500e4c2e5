#include <gtest/gtest.h>

#include <optional>

#include "platform/terminal_mapping.h"

namespace {

using platform::Key;
using platform::terminal::decodeKey;
namespace scan = platform::scan;

struct KeyCase {
  const char* name;
  bool isKeyCode;
  unsigned value;
  std::optional<Key> expected;
};

TEST(TerminalMapping, DecodesKeys) {
  const KeyCase cases[] = {
      {"carriage return", false, '\r', Key{13, 0}},
      {"line feed", false, '\n', Key{13, 0}},
      {"keypad enter", true, KEY_ENTER, Key{13, 0}},
      {"delete character", false, 127, Key{8, 0}},
      {"ctrl+h", false, 8, Key{8, 0}},
      {"backspace key", true, KEY_BACKSPACE, Key{8, 0}},
      {"tab", false, '\t', Key{9, 0}},
      {"escape", false, 27, Key{27, 0}},
      {"bell", false, 7, Key{7, 0}},
      {"letter", false, 'o', Key{'o', 0}},
      {"e acute", false, 0xE9, Key{130, 0}},
      {"capital e acute", false, 0xC9, Key{144, 0}},
      {"box line", false, 0x2500, Key{196, 0}},
      {"euro sign has no code", false, 0x20AC, std::nullopt},
      {"nul", false, 0, std::nullopt},
      {"up", true, KEY_UP, Key{0, scan::up}},
      {"down", true, KEY_DOWN, Key{0, scan::down}},
      {"left", true, KEY_LEFT, Key{0, scan::left}},
      {"right", true, KEY_RIGHT, Key{0, scan::right}},
      {"F1", true, KEY_F(1), Key{0, scan::f1}},
      {"F10", true, KEY_F(10), Key{0, scan::f10}},
      {"F11", true, KEY_F(11), Key{0, scan::f11}},
      {"F12", true, KEY_F(12), Key{0, scan::f12}},
      {"home", true, KEY_HOME, Key{0, scan::home}},
      {"end", true, KEY_END, Key{0, scan::end}},
      {"page up", true, KEY_PPAGE, Key{0, scan::pageUp}},
      {"page down", true, KEY_NPAGE, Key{0, scan::pageDown}},
      {"insert", true, KEY_IC, Key{0, scan::insert}},
      {"delete", true, KEY_DC, Key{0, scan::del}},
      {"F13 unused", true, KEY_F(13), std::nullopt},
      {"mouse unused", true, KEY_MOUSE, std::nullopt},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(decodeKey(c.isKeyCode, c.value), c.expected) << c.name;
}

TEST(TerminalMapping, PaletteToTerminalColours) {
  // Palette: black, blue, green, cyan, red, magenta, brown, light grey, then bright.
  const int expected[16] = {COLOR_BLACK,   COLOR_BLUE,        COLOR_GREEN,       COLOR_CYAN,
                            COLOR_RED,     COLOR_MAGENTA,     COLOR_YELLOW,      COLOR_WHITE,
                            8 + COLOR_BLACK, 8 + COLOR_BLUE,  8 + COLOR_GREEN,   8 + COLOR_CYAN,
                            8 + COLOR_RED, 8 + COLOR_MAGENTA, 8 + COLOR_YELLOW,  8 + COLOR_WHITE};
  for (int colour = 0; colour < 16; ++colour)
    EXPECT_EQ(platform::terminal::ansiColourOf(colour), expected[colour]) << colour;
}

TEST(TerminalMapping, ExactPaletteSurvivesTheTerminalsScale) {
  // ncurses sends init_color values as value * 255 / 1000, truncated: the bytes must come back.
  const unsigned palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  const auto toByte = [](short value) { return static_cast<unsigned>(value * 255 / 1000); };
  for (int colour = 0; colour < 16; ++colour) {
    const platform::terminal::Rgb1000 rgb = platform::terminal::rgbOf(colour);
    EXPECT_EQ(toByte(rgb.red) << 16 | toByte(rgb.green) << 8 | toByte(rgb.blue), palette[colour]) << colour;
  }
}

}  // namespace
