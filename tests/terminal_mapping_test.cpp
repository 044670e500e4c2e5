#include <gtest/gtest.h>

#include "platform/terminal/terminal_mapping.h"

namespace {

TEST(TerminalMapping, PaletteToTerminalColours) {
  // Palette: black, blue, green, cyan, red, magenta, brown, light grey, then bright.
  const int expected[16] = {COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,      COLOR_CYAN,
                            COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,     COLOR_WHITE,
                            8 + COLOR_BLACK, 8 + COLOR_BLUE,    8 + COLOR_GREEN,  8 + COLOR_CYAN,
                            8 + COLOR_RED,   8 + COLOR_MAGENTA, 8 + COLOR_YELLOW, 8 + COLOR_WHITE};
  for (int colour = 0; colour < 16; ++colour)
    EXPECT_EQ(platform::terminal::ansiColourOf(colour), expected[colour]) << colour;
}

TEST(TerminalMapping, NearestEntriesOfTheFixed256Colours) {
  // Dark channels 0xAA fall on cube level 175, 0x55 on 95; the greys on the grey ramp.
  const int expected[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int colour = 0; colour < 16; ++colour)
    EXPECT_EQ(platform::terminal::nearest256ColourOf(colour), expected[colour]) << colour;
}

TEST(TerminalMapping, DirectColoursAreThePaletteItself) {
  EXPECT_EQ(platform::terminal::directColourOf(6), 0xAA5500);
  EXPECT_EQ(platform::terminal::directColourOf(9), 0x5555FF);
  EXPECT_EQ(platform::terminal::directColourOf(15), 0xFFFFFF);
}

}  // namespace
