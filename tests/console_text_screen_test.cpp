/*
 * Tests TextScreen, a grid of 25 rows by 80 columns with a cursor, colours and a pending line-end
 * state. printText writes its text as a picture field that wraps character by character. printItem
 * first moves an item that would not fit onto the next row. tabTo returns the text that takes the
 * cursor to a column, and nextZone jumps to the next print zone. Writing column 80 leaves the
 * cursor there with a pending line end, which the next output resolves. Line ends on row 24 or 25
 * scroll rows 1 to 24 and leave row 25 alone. CP437 literal conversion is checked at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/text_screen.h"
#include "text/cp437.h"

using namespace cp437::literals;

using console::TextScreen;

namespace {

// rowText pads rows with spaces, so the trailing ones are dropped before comparing.
std::string trimmed(const TextScreen& screen, int row) {
  std::string text = screen.rowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(TextScreen, EightyCharactersWithLineEndMoveDownExactlyOneRow) {
  TextScreen screen;
  // The line end uses up the pending line end, so the cursor moves one row, not two.
  screen.printText(std::string(80, 'x'), true);
  EXPECT_EQ(screen.cursorRow(), 2);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_FALSE(screen.pendingLineEnd());
}

TEST(TextScreen, EightyCharactersWithoutLineEndLeaveTheCursorPending) {
  TextScreen screen;
  screen.printText(std::string(80, 'x'), false);
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 80);
  EXPECT_TRUE(screen.pendingLineEnd());
  // The pending line end is resolved by the next character, which lands on row 2, column 1.
  screen.printText("y", false);
  EXPECT_EQ(screen.cell(2, 1).character, 'y');
  EXPECT_EQ(screen.cursorColumn(), 2);
}

TEST(TextScreen, PendingLineEndThenEmptyLineEndMovesOnce) {
  TextScreen screen;
  screen.printItem(std::string(80, 'x'));
  // An empty text with a line end resolves the pending state and moves only once.
  screen.printText("", true);
  EXPECT_EQ(screen.cursorRow(), 2);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(TextScreen, EmptyTextWithoutLineEndKeepsThePendingLineEnd) {
  TextScreen screen;
  screen.printText(std::string(80, 'x'), false);
  // tabTo(80) at column 80 is empty, and neither that empty item nor the empty text clears the
  // pending state.
  screen.printItem(screen.tabTo(80));  // already there: an empty item
  screen.printText("", false);
  EXPECT_TRUE(screen.pendingLineEnd());
  screen.printItem("y");
  EXPECT_EQ(trimmed(screen, 1), std::string(80, 'x'));
  EXPECT_EQ(trimmed(screen, 2), "y");
}

TEST(TextScreen, FitRuleMovesAnItemButNotAPictureField) {
  TextScreen item;
  item.moveCursor(5, 75);
  // Columns 75 to 84 would be needed, but only 6 remain, so the whole item moves to row 6. The
  // picture field puts 6 characters on row 5 and 4 on row 6.
  item.printItem("0123456789");
  EXPECT_EQ(trimmed(item, 6), "0123456789");
  EXPECT_EQ(trimmed(item, 5), "");

  TextScreen picture;
  picture.moveCursor(5, 75);
  picture.printText("0123456789", false);
  EXPECT_EQ(trimmed(picture, 5), std::string(74, ' ') + "012345");
  EXPECT_EQ(trimmed(picture, 6), "6789");
}

TEST(TextScreen, ItemLongerThanARowFromColumnOneWraps) {
  TextScreen screen;
  // From column 1 no row can hold 85 characters, so the item wraps: 80 on row 1 and 5 on row 2.
  screen.printItem(std::string(85, 'a'));
  EXPECT_EQ(trimmed(screen, 1), std::string(80, 'a'));
  EXPECT_EQ(trimmed(screen, 2), "aaaaa");
}

TEST(TextScreen, LineEndOnRow24ScrollsRows1To24AndKeepsRow25) {
  TextScreen screen;
  screen.setColours(14, 1);
  screen.moveCursor(25, 1);
  screen.printText("bottom", false);
  screen.moveCursor(1, 1);
  screen.printText("first", false);
  screen.moveCursor(2, 1);
  screen.printText("second", false);
  screen.setColours(15, 4);
  screen.moveCursor(24, 1);
  // "first" scrolls off, "second" moves to row 1 and "last" to row 23. Row 24 is blanked in the
  // current colours, background 4, and row 25 keeps "bottom".
  screen.printText("last", true);
  EXPECT_EQ(trimmed(screen, 1), "second");
  EXPECT_EQ(trimmed(screen, 23), "last");
  EXPECT_EQ(trimmed(screen, 24), "");
  EXPECT_EQ(screen.cell(24, 1).backgroundColour(), platform::Colour::red);  // blanked in the current colours
  EXPECT_EQ(trimmed(screen, 25), "bottom");
  EXPECT_EQ(screen.cursorRow(), 24);
}

TEST(TextScreen, LineEndOnRow25ScrollsRows1To24) {
  TextScreen screen;
  screen.moveCursor(1, 1);
  screen.printText("top", false);
  screen.moveCursor(2, 1);
  screen.printText("next", false);
  screen.moveCursor(25, 1);
  // Row 25's text stays, rows 1 to 24 scroll up by one, and the cursor goes to row 24.
  screen.printText("row25", true);
  EXPECT_EQ(trimmed(screen, 1), "next");
  EXPECT_EQ(trimmed(screen, 25), "row25");
  EXPECT_EQ(screen.cursorRow(), 24);
}

TEST(TextScreen, TabulationBothWays) {
  TextScreen screen;
  EXPECT_EQ(screen.tabTo(43), std::string(42, ' '));
  // From column 1, tabTo(43) gives 42 spaces. From column 50, the target 42 is behind the cursor,
  // so printing goes to the next row and X lands at row 4, column 42. tabTo(200) takes 200 mod 80
  // = 40, behind column 43, hence the carriage return.
  screen.moveCursor(3, 50);
  screen.printItem(screen.tabTo(42));
  screen.printItem("X");
  EXPECT_EQ(screen.cursorRow(), 4);
  EXPECT_EQ(screen.cell(4, 42).character, 'X');
  EXPECT_EQ(screen.tabTo(200), "\r" + std::string(39, ' '));  // column 40, and the cursor is at 43
}

TEST(TextScreen, TabulationColumnIsReducedModulo80) {
  TextScreen screen;
  // 85 reduces to 5, which needs 4 spaces from column 1. Columns 0 and -3 give an empty string.
  EXPECT_EQ(screen.tabTo(85), std::string(4, ' '));
  EXPECT_EQ(screen.tabTo(0), "");
  EXPECT_EQ(screen.tabTo(-3), "");
}

TEST(TextScreen, NextZone) {
  struct Case {
    int fromColumn;
    int toColumn;
    bool pending;
  };
  // Columns 1 to 14 go to 15, and columns 15 to 24 go to 29. From 57 or 60 the cursor stops on
  // column 80 with a pending line end.
  for (const Case& c : {Case{1, 15, false}, Case{14, 15, false}, Case{15, 29, false}, Case{24, 29, false},
                        Case{57, 80, true}, Case{60, 80, true}}) {
    TextScreen screen;
    screen.moveCursor(1, c.fromColumn);
    screen.nextZone();
    EXPECT_EQ(screen.cursorColumn(), c.toColumn) << "from " << c.fromColumn;
    EXPECT_EQ(screen.pendingLineEnd(), c.pending) << "from " << c.fromColumn;
  }
}

TEST(TextScreen, FormFeedClearsAndALineEndInTheSameCallMovesToRow2) {
  TextScreen screen;
  screen.printText("abc", true);
  // A form feed clears the screen and puts the cursor at row 1, column 1.
  screen.printText("\f", false);
  EXPECT_EQ(trimmed(screen, 1), "");
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  screen.printText("\f", true);
  EXPECT_EQ(screen.cursorRow(), 2);
}

TEST(TextScreen, ColoursAndClear) {
  TextScreen screen;
  EXPECT_TRUE(screen.setColours(14, 1));
  screen.clearScreen();
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(screen.cell(r, 80).backgroundColour(), platform::Colour::blue);
  // Background 9 is accepted but gives blue, as 1 does.
  EXPECT_TRUE(screen.setColours(15, 9));  // background 9 is taken as 1
  screen.printText("A", false);
  EXPECT_EQ(screen.cell(1, 1).foregroundColour(), platform::Colour::white);
  EXPECT_EQ(screen.cell(1, 1).backgroundColour(), platform::Colour::blue);
  // A foreground of 31 is accepted, giving blinking white text. Passing nullopt keeps the
  // background.
  EXPECT_TRUE(screen.setColours(31, std::nullopt));
  screen.printText("B", false);
  EXPECT_TRUE(screen.cell(1, 2).blink);
  EXPECT_EQ(screen.cell(1, 2).foregroundColour(), platform::Colour::white);
  // Foreground 32, background 16, row 26 and column 81 are refused and return false.
  EXPECT_FALSE(screen.setColours(32, 1));
  EXPECT_FALSE(screen.setColours(1, 16));
  EXPECT_FALSE(screen.moveCursor(26, 1));
  EXPECT_FALSE(screen.moveCursor(1, 81));
  EXPECT_EQ(screen.foreground(), 31);  // refused calls change nothing
}

TEST(Cp437, LiteralsAreHeldAsCodePage437Bytes) {
  // The _cp437 literals turn UTF-8 source text into code page 437 bytes. glyphsToUtf8 turns such
  // bytes back into UTF-8.
  EXPECT_EQ("é"_cp437, "\x82");
  EXPECT_EQ("É"_cp437, "\x90");
  EXPECT_EQ("─┘"_cp437, "\xC4\xD9");
  EXPECT_EQ("═║"_cp437, "\xCD\xBA");
  EXPECT_EQ(cp437::glyphsToUtf8("\x8A\x85"), "èà");
  EXPECT_EQ(cp437::textFromUtf8("ç€"), "\x87");  // no code for the euro sign: dropped
}

}  // namespace
