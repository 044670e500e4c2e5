/*
 * Checks the renderer that turns a frame of 25 by 80 CP437 cells into a picture of 8 by 16 pixel
 * glyphs. Screen pairs a cell array with a Frame over it and a picture buffer. Its cellPixels
 * reads one cell back as rows of '#' and '.', so each result can be compared with a bitmap decoded
 * from a hex glyph string. The tests cover single glyphs, the blink and cursor phases, exact
 * palette values, partial redraws by renderChanges, PixelScreen, which keeps the last drawn frame
 * between calls, the blink timer and the canvas byte order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window/window_renderer.h"

namespace {

using platform::Cell;
using platform::Frame;
using platform::window::BlinkPhase;
using platform::window::pictureWidth;

// ARGB words with full alpha; blue, yellow, white and light grey are palette entries 1, 14, 15 and
// 7 of the palette test below.
constexpr std::uint32_t black = 0xFF000000, blue = 0xFF0000AA, yellow = 0xFFFFFF55, white = 0xFFFFFFFF,
                        lightGrey = 0xFFAAAAAA;

// Every cell of the frame, as the window draws a whole picture.
void renderWholeFrame(const Frame& frame, BlinkPhase phase, platform::window::Picture picture) {
  // Rows and columns are 1-based, as renderCell and the cursor fields take them.
  for (int row = 1; row <= platform::screenRows; ++row)
    for (int column = 1; column <= platform::screenColumns; ++column)
      platform::window::renderCell(frame, row, column, phase, picture);
}

// Unifont's 8x16 bitmaps, as in unifont.hex.
constexpr const char* unifontA = "0000000018242442427E424242420000";                // U+0041
constexpr const char* unifontEAcute = "00000C3000003C42427E4040423C0000";           // U+00E9
constexpr const char* unifontDoubleDownRight = "0000000000001F101714141414141414";  // U+2554

struct Screen {
  // Value-initialised cells, which the glyph test shows drawn as light grey blanks on black.
  std::array<Cell, platform::screenCellCount> cells{};
  // One 32-bit word per picture pixel, all zero until rendered, so a pixel no render reached reads
  // as '?' in cellPixels unless zero is one of the colours asked for.
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(platform::window::picturePixelCount, 0);
  // Declared after cells, so cells already exist when frame is built from them; members are
  // initialised in declaration order.
  Frame frame{cells};

  // Row-major and 1-based: row 2, column 3 is index 1*80 + 2 = 82.
  Cell& at(int row, int column) { return cells[static_cast<std::size_t>((row - 1) * 80 + column - 1)]; }
  void render(BlinkPhase phase) {
    // The span has a fixed extent, so pixels must hold exactly picturePixelCount words, which its
    // initialiser ensures.
    renderWholeFrame(frame, phase, std::span<std::uint32_t, platform::window::picturePixelCount>(pixels));
  }
  // The cell's 16 rows as text: '#' for the ink colour, '.' for the paper colour, '?' otherwise.
  std::vector<std::string> cellPixels(int row, int column, std::uint32_t ink, std::uint32_t paper) const {
    std::vector<std::string> rows;
    for (int y = 0; y < 16; ++y) {
      std::string line;
      for (int x = 0; x < 8; ++x) {
        // A cell's top-left pixel is at pixel row (row-1)*16 and pixel column (column-1)*8 of a
        // picture pictureWidth pixels wide; cell (2,3) starts at pixel row 16, column 16.
        const std::uint32_t pixel =
            pixels[static_cast<std::size_t>(((row - 1) * 16 + y) * pictureWidth + (column - 1) * 8 + x)];
        line += pixel == ink ? '#' : pixel == paper ? '.' : '?';
      }
      rows.push_back(line);
    }
    return rows;
  }
};

std::vector<std::string> bitmapOf(const std::string& hex) {
  std::vector<std::string> rows;
  // Two hex digits make one glyph row, so 32 digits give 16 rows. The top bit is the leftmost
  // pixel, so 0x18 gives '...##...'.
  for (std::size_t i = 0; i < 32; i += 2) {
    const unsigned bits = static_cast<unsigned>(std::stoul(hex.substr(i, 2), nullptr, 16));
    std::string line;
    for (int x = 0; x < 8; ++x) line += (bits & (0x80u >> x)) != 0 ? '#' : '.';
    rows.push_back(line);
  }
  return rows;
}

std::vector<std::string> withCursor(std::vector<std::string> rows) {
  // The cursor is an underline over pixel rows 13 and 14 of the 16, in the ink colour and on top
  // of the glyph.
  rows[13] = rows[14] = "########";
  return rows;
}

// A blank cell shows paper only.
const std::vector<std::string> blankCell(16, "........");

struct GlyphCase {
  const char* name;
  std::uint8_t character;
  const char* unifontHex;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const GlyphCase& glyphCase, std::ostream* out) { *out << glyphCase.name; }

class WindowRendererGlyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(WindowRendererGlyph, DrawsTheUnifontGlyphInTheCellColours) {
  Screen screen;
  // Foreground 14 on background 1 gives yellow on blue.
  screen.at(2, 3) = Cell{GetParam().character, 14, 1, false};
  screen.render(BlinkPhase::shown);
  EXPECT_EQ(screen.cellPixels(2, 3, yellow, blue), bitmapOf(GetParam().unifontHex));
  // The neighbours keep the initial light grey on black blanks.
  EXPECT_EQ(screen.cellPixels(2, 2, lightGrey, black), blankCell);
  EXPECT_EQ(screen.cellPixels(2, 4, lightGrey, black), blankCell);
  EXPECT_EQ(screen.cellPixels(3, 3, lightGrey, black), blankCell);
}

// CP437 codes 130 and 201 must bring up the glyphs of U+00E9 and U+2554, so the renderer draws
// each code with the glyph of its Unicode character.
INSTANTIATE_TEST_SUITE_P(Glyphs, WindowRendererGlyph,
                         testing::Values(GlyphCase{"letter_A", 'A', unifontA}, GlyphCase{"e_acute", 130, unifontEAcute},
                                         GlyphCase{"double_frame_corner", 201, unifontDoubleDownRight}),
                         [](const testing::TestParamInfo<GlyphCase>& info) { return std::string(info.param.name); });

TEST(WindowRenderer, HidesABlinkingCharacterInTheOffPhaseOnly) {
  Screen screen;
  // Only the first of two equal cells blinks, so the second shows that the hidden phase leaves
  // cells that do not blink alone.
  screen.at(5, 10) = Cell{'A', 15, 1, true};
  screen.at(5, 11) = Cell{'A', 15, 1, false};
  screen.render(BlinkPhase::shown);
  EXPECT_EQ(screen.cellPixels(5, 10, white, blue), bitmapOf(unifontA));
  EXPECT_EQ(screen.cellPixels(5, 11, white, blue), bitmapOf(unifontA));
  screen.render(BlinkPhase::hidden);
  // In the hidden phase a blinking cell keeps its background and shows paper only.
  EXPECT_EQ(screen.cellPixels(5, 10, white, blue), blankCell);
  EXPECT_EQ(screen.cellPixels(5, 11, white, blue), bitmapOf(unifontA));
}

TEST(WindowRenderer, DrawsTheCursorAsAnUnderlineBlinkingWithTheText) {
  Screen screen;
  screen.at(24, 61) = Cell{'A', 15, 1, false};
  screen.frame.cursorRow = 24;
  screen.frame.cursorColumn = 61;
  screen.frame.cursorVisible = true;
  screen.render(BlinkPhase::shown);
  EXPECT_EQ(screen.cellPixels(24, 61, white, blue), withCursor(bitmapOf(unifontA)));
  screen.render(BlinkPhase::hidden);
  // The cursor follows the blink phase, so it is gone in the hidden phase even while cursorVisible
  // is set.
  EXPECT_EQ(screen.cellPixels(24, 61, white, blue), bitmapOf(unifontA));
  screen.frame.cursorVisible = false;
  // With cursorVisible false it stays off in the shown phase too.
  screen.render(BlinkPhase::shown);
  EXPECT_EQ(screen.cellPixels(24, 61, white, blue), bitmapOf(unifontA));
}

TEST(WindowRenderer, TakesBrightColoursForTheTextOnlyNotForThePaper) {
  // Background 9 (light blue) shows as blue; foreground 15 is bright white.
  Screen screen;
  // Background 9 draws as entry 1, blue, while foreground 15 keeps its bright value.
  screen.at(1, 1) = Cell{'A', 15, 9, false};
  screen.render(BlinkPhase::shown);
  EXPECT_EQ(screen.cellPixels(1, 1, white, blue), bitmapOf(unifontA));
}

TEST(WindowRenderer, DrawsEveryPaletteColourAtItsExactValue) {
  const std::uint32_t expected[16] = {0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA,
                                      0xFFAA5500, 0xFFAAAAAA, 0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
                                      0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};
  Screen screen;
  for (int colour = 0; colour < 16; ++colour)
    screen.at(1, colour + 1) = Cell{219, static_cast<std::uint8_t>(colour), 0, false};
  screen.render(BlinkPhase::shown);
  for (int colour = 0; colour < 16; ++colour)
    EXPECT_EQ(screen.cellPixels(1, colour + 1, expected[colour], 0), std::vector<std::string>(16, "########"))
        << "colour " << colour;
}

TEST(WindowRenderer, KnowsWhenAFrameBlinks) {
  Screen screen;
  // A frame blinks when any cell blinks or the cursor is visible, because the cursor follows the
  // blink phase too.
  EXPECT_FALSE(platform::window::frameBlinks(screen.frame));
  screen.at(25, 80).blink = true;
  EXPECT_TRUE(platform::window::frameBlinks(screen.frame));
  screen.at(25, 80).blink = false;
  screen.frame.cursorVisible = true;
  EXPECT_TRUE(platform::window::frameBlinks(screen.frame));
}

// What the page redraws: the cells that changed since the frame drawn, with the same pixels as a
// whole redraw.
TEST(WindowRenderer, RedrawsOnlyTheChangedCellsTheTurnedBlinkAndTheMovedCursor) {
  using platform::window::CellArea;
  using platform::window::renderChanges;
  Screen drawn;
  Screen screen;
  const auto picture = std::span<std::uint32_t, platform::window::picturePixelCount>(screen.pixels);
  const auto shown = BlinkPhase::shown;
  const auto hidden = BlinkPhase::hidden;
  // CellArea is top row, left column, bottom row, right column. With no drawn frame the whole
  // screen, 1,1 to 25,80, is redrawn.
  EXPECT_EQ(renderChanges(screen.frame, nullptr, shown, shown, picture), (CellArea{1, 1, 25, 80}));
  // Equal frames in equal phases need no redraw, so the result is nullopt.
  EXPECT_EQ(renderChanges(screen.frame, &drawn.frame, shown, shown, picture), std::nullopt);

  screen.at(3, 7) = Cell{'A', 14, 1, false};
  screen.at(9, 2) = Cell{'A', 14, 1, false};
  // Changes at (3,7) and (9,2) give one bounding box, rows 3 to 9 and columns 2 to 7, which also
  // takes in the unchanged cells between them.
  EXPECT_EQ(renderChanges(screen.frame, &drawn.frame, shown, shown, picture), (CellArea{3, 2, 9, 7}));
  EXPECT_EQ(screen.cellPixels(3, 7, yellow, blue), bitmapOf(unifontA));
  // drawn now matches screen, as if that frame had been shown.
  drawn.cells = screen.cells;

  screen.at(12, 40) = drawn.at(12, 40) = Cell{'A', 15, 1, true};
  EXPECT_EQ(renderChanges(screen.frame, &drawn.frame, shown, shown, picture), std::nullopt);
  // A blinking cell that is the same in both frames is redrawn only when the two phases passed
  // differ.
  EXPECT_EQ(renderChanges(screen.frame, &drawn.frame, shown, hidden, picture), (CellArea{12, 40, 12, 40}));

  drawn.frame.cursorVisible = screen.frame.cursorVisible = true;
  drawn.frame.cursorRow = 20;
  drawn.frame.cursorColumn = 5;
  screen.frame.cursorRow = 21;
  screen.frame.cursorColumn = 6;
  // The cursor moved from (20,5) to (21,6): both cells are redrawn, the old one to erase the
  // underline and the new one to draw it.
  EXPECT_EQ(renderChanges(screen.frame, &drawn.frame, shown, shown, picture), (CellArea{20, 5, 21, 6}));
  EXPECT_EQ(screen.cellPixels(21, 6, lightGrey, black), withCursor(blankCell));
  // Back from the hidden phase: the blinking letter and the cursor come back.
  EXPECT_EQ(renderChanges(screen.frame, &screen.frame, hidden, shown, picture), (CellArea{12, 6, 21, 40}));
  EXPECT_EQ(screen.cellPixels(12, 40, white, blue), bitmapOf(unifontA));

  std::vector<std::uint32_t> whole(screen.pixels.size());
  renderWholeFrame(screen.frame, shown, std::span<std::uint32_t, platform::window::picturePixelCount>(whole));
  // After all these partial redraws, the picture must equal one whole redraw in the shown phase.
  EXPECT_EQ(screen.pixels, whole);
}

// What the window and the page keep of their picture: the whole frame first, then what changed,
// the blink when its phase turns, everything again when asked.
TEST(PixelScreen, DrawsTheWholeFrameThenOnlyWhatChanged) {
  using platform::window::CellArea;
  // PixelScreen owns its picture; argbPixels gives the same byte order as the plain renderCell
  // calls, which the comparison with screen.pixels below relies on.
  platform::window::PixelScreen pixels(platform::window::argbPixels);
  Screen screen;
  screen.at(5, 10) = Cell{'A', 14, 1, false};
  pixels.show(screen.frame);
  // show only records the frame and draw paints it; the first draw covers the whole screen.
  EXPECT_EQ(pixels.draw(BlinkPhase::shown), (CellArea{1, 1, 25, 80}));
  EXPECT_EQ(pixels.draw(BlinkPhase::shown), std::nullopt);
  // No cell blinks and the cursor is hidden, so a phase change calls for no redraw.
  EXPECT_FALSE(pixels.blinkTurned(BlinkPhase::hidden));

  screen.at(7, 3) = Cell{'A', 15, 1, true};
  pixels.show(screen.frame);
  EXPECT_EQ(pixels.draw(BlinkPhase::shown), (CellArea{7, 3, 7, 3}));
  // Now that a blinking cell is shown, the hidden phase differs from the phase last drawn.
  EXPECT_TRUE(pixels.blinkTurned(BlinkPhase::hidden));
  EXPECT_EQ(pixels.draw(BlinkPhase::hidden), (CellArea{7, 3, 7, 3}));
  // Once the hidden phase has been drawn, it no longer counts as a turn.
  EXPECT_FALSE(pixels.blinkTurned(BlinkPhase::hidden));

  // drawAllAgain makes the next draw cover the whole screen even though nothing changed.
  pixels.drawAllAgain();
  EXPECT_EQ(pixels.draw(BlinkPhase::hidden), (CellArea{1, 1, 25, 80}));
  screen.render(BlinkPhase::hidden);
  EXPECT_TRUE(std::equal(screen.pixels.begin(), screen.pixels.end(), pixels.pixels()));
  // Cells in rows 7 to 8 and columns 3 to 5 give x = 2*8 = 16, y = 6*16 = 96, width 3*8 = 24 and
  // height 2*16 = 32.
  EXPECT_EQ(platform::window::pixelAreaOf(CellArea{7, 3, 8, 5}), (platform::window::PixelArea{16, 96, 24, 32}));
}

TEST(PixelScreen, BlinksEveryHalfPeriodFromTheStart) {
  using platform::window::blinkPhaseAt;
  using platform::window::millisecondsToPhaseTurn;
  // The phase turns every 267 ms counting from time 0: shown up to 266.9, hidden from 267, shown
  // again from 534.
  EXPECT_EQ(blinkPhaseAt(0), BlinkPhase::shown);
  EXPECT_EQ(blinkPhaseAt(266.9), BlinkPhase::shown);
  EXPECT_EQ(blinkPhaseAt(267), BlinkPhase::hidden);
  EXPECT_EQ(blinkPhaseAt(534), BlinkPhase::shown);
  EXPECT_EQ(millisecondsToPhaseTurn(0), 267);
  // At 300 ms the next turn is at 534, so 534 - 300 = 234 ms remain.
  EXPECT_EQ(millisecondsToPhaseTurn(300), 234);
}

TEST(WindowRenderer, DrawsInTheCanvasByteOrderWithItsPalette) {
  // Yellow (FF FF 55) and blue (00 00 AA) as the bytes R, G, B, A of little-endian words.
  constexpr std::uint32_t canvasYellow = 0xFF55FFFF, canvasBlue = 0xFFAA0000;
  Screen screen;
  screen.at(2, 3) = Cell{'A', 14, 1, false};
  // The byte order is a trailing argument to renderCell; the calls that leave it out get the ARGB
  // order of the other tests.
  platform::window::renderCell(screen.frame, 2, 3, BlinkPhase::shown,
                               std::span<std::uint32_t, platform::window::picturePixelCount>(screen.pixels),
                               platform::window::canvasPixels);
  EXPECT_EQ(screen.cellPixels(2, 3, canvasYellow, canvasBlue), bitmapOf(unifontA));
}

}  // namespace
