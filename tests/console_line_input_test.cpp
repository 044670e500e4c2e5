/*
 * Tests the console's line input by queuing keys on a scripted platform and then checking the
 * returned answer, the screen rows and the cursor. HeadlessRun pairs that platform with a console.
 * Keys are queued with typeKeys, pressKey or typeAhead before run executes a lambda against the
 * console, because the run consumes the script as the code asks for keys. When the script runs
 * out, the run stops, even inside an unfinished input. Number prompts drop keys that cannot extend
 * the number without echoing them, text prompts keep bytes as typed, and the key buffer has a
 * fixed capacity.
 */
#include <gtest/gtest.h>

#include "support/case_names.h"

#include <string>

#include "console/line_input.h"
#include "support/headless_run.h"

using model::checkNumberAnswer;
using testsupport::HeadlessRun;

namespace {

// Keys are queued before run starts, since the run reads them as askNumber asks. The cursor is put
// on row 3, column 1, so callers can check row 3. The value -999 stays only if askNumber never
// returns.
float typeNumber(HeadlessRun& run, const std::string& keys) {
  run.platform.typeKeys(keys);
  float value = -999;
  run.run([&] {
    run.con.moveCursor(3, 1);
    value = run.con.askNumber("Nombre ");
  });
  return value;
}

TEST(LineInput, RefusedKeysLeaveNoTrace) {
  struct Case {
    const char* keys;
    float value;
    const char* row;
  };
  // Each case gives the keys, the value and the trimmed row 3. A refused key is neither echoed nor
  // used, so "1,5" gives 15 and "12a3" gives 123. With "144.123456" the final 6 is refused,
  // leaving 144.12345. "-" and "1E" stay on screen but read as 0 and 1.
  for (const Case& c :
       {Case{"12a3\r", 123, "Nombre ? 123"}, Case{"1d3\r", 13, "Nombre ? 13"}, Case{"05\r", 0, "Nombre ? 0"},
        Case{"1,5\r", 15, "Nombre ? 15"}, Case{"144.123456\r", 144.12345f, "Nombre ? 144.12345"},
        Case{"\r", 0, "Nombre ?"}, Case{"-\r", 0, "Nombre ? -"}, Case{"1E\r", 1, "Nombre ? 1E"},
        Case{"1\t2\r", 12, "Nombre ? 12"}}) {
    // A fresh run for each case, so screen contents and unread keys do not carry over.
    HeadlessRun run;
    EXPECT_EQ(typeNumber(run, c.keys), c.value) << c.keys;
    EXPECT_EQ(run.rowTrimmed(3), c.row) << c.keys;
    EXPECT_EQ(run.cursorRow(), 4) << c.keys;
    EXPECT_EQ(run.cursorColumn(), 1) << c.keys;
  }
}

TEST(LineInput, TextIsKeptExactlyAsTyped) {
  HeadlessRun run;
  // The prompt gets "?" appended, as row 1 shows. Escape is kept in the answer as its byte but
  // drawn as an arrow glyph.
  run.platform.typeKeys(" n\x1b\tx\r");
  std::string answer;
  run.run([&] { answer = run.con.askText("Q "); });
  EXPECT_EQ(answer, " n\x1b     x");  // Tab pads the answer to 8 characters
  EXPECT_EQ(run.rowTrimmed(1), "Q ?  n←     x");
}

TEST(LineInput, NonCharacterKeysAndIgnoredCodesDoNothing) {
  HeadlessRun run;
  run.platform.typeKeys("a");
  // Keys with code 0 carry only a scan code, and they and the codes 12 and 7 must add nothing to
  // the answer or the row.
  run.platform.pressKey({0, platform::scan::up});
  run.platform.pressKey({0, platform::scan::f1});
  run.platform.pressKey({12, 0});
  run.platform.pressKey({7, 0});
  run.platform.typeKeys("b\r");
  std::string answer;
  run.run([&] { answer = run.con.inputText(); });
  EXPECT_EQ(answer, "ab");
  EXPECT_EQ(run.rowTrimmed(1), "ab");
}

TEST(LineInput, AnswerStopsAt255Characters) {
  HeadlessRun run;
  // The 45 keys past 255 are dropped, and the Enter after them still ends the input.
  run.platform.typeKeys(std::string(300, 'k') + "\r");
  std::string answer;
  run.run([&] { answer = run.con.inputText(); });
  EXPECT_EQ(answer.size(), 255u);
}

TEST(LineInput, BackspaceAfterAWrapRestoresTheScreen) {
  HeadlessRun run;
  // Fill the screen so that the answer wraps on row 24 and scrolls.
  for (int r = 1; r <= 23; ++r) {
    run.con.moveCursor(r, 1);
    run.con.printText("line " + std::to_string(r), false);
  }
  run.con.moveCursor(24, 70);
  // From column 70, the first 11 z fill columns 70 to 80 and 4 wrap, scrolling the screen. Six
  // backspaces remove those 4 and 2 more, leaving 9 z on columns 70 to 78. The scroll is undone,
  // and Enter's scroll then moves the answer to row 23.
  run.platform.typeKeys(std::string(15, 'z') + std::string(6, '\b') + "\r");
  std::string answer;
  run.run([&] { answer = run.con.inputText(); });
  EXPECT_EQ(answer, std::string(9, 'z'));
  // The scroll that the wrap caused is undone; Enter then scrolls once.
  EXPECT_EQ(run.rowTrimmed(1), "line 2");
  EXPECT_EQ(run.rowTrimmed(23), std::string(69, ' ') + std::string(9, 'z'));
  EXPECT_EQ(run.rowTrimmed(24), "");
}

TEST(LineInput, CursorIsVisibleOnlyDuringTheInput) {
  HeadlessRun run;
  bool visibleDuring = false;
  // Without Enter the script runs out while inputNumber is still waiting, so the cursor state is
  // read mid-input.
  run.platform.typeKeys("1");
  run.run([&] { (void)run.con.inputNumber(); });  // stops inside the input
  visibleDuring = run.con.screen().cursorVisible();
  EXPECT_TRUE(visibleDuring);
  HeadlessRun done;
  done.platform.typeKeys("1\r");
  done.run([&] { (void)done.con.inputNumber(); });
  EXPECT_FALSE(done.con.screen().cursorVisible());
}

TEST(KeyBuffer, HoldsFifteenKeysAndLosesTheSixteenth) {
  console::KeyBuffer buffer;
  // Pushes 'b' through 'p', because i starts at 1. Pop returns the first key pushed, so the buffer
  // is first-in first-out.
  for (int i = 1; i <= 15; ++i) EXPECT_TRUE(buffer.push({static_cast<std::uint8_t>('a' + i), 0}));
  EXPECT_FALSE(buffer.push({'!', 0}));
  EXPECT_EQ(buffer.pop()->code, 'b');
  EXPECT_EQ(buffer.size(), 14u);
}

TEST(KeyWait, TypeAheadIsReadByTheNextPromptAndEndsAWaitAtOnce) {
  HeadlessRun run;
  // Type-ahead keys wait in the buffer, and the next prompt reads them.
  run.platform.typeAhead("ab\r");  // typed before anything asks
  std::string answer;
  run.run([&] { answer = run.con.inputText(); });
  EXPECT_EQ(answer, "ab");

  HeadlessRun wait;
  wait.platform.typeAhead("x");
  bool ended = false;
  // A key already buffered makes waitForKey return without waiting.
  wait.run([&] {
    wait.con.waitForKey();
    ended = true;
  });
  EXPECT_TRUE(ended);
}

TEST(KeyWait, ANonCharacterKeyEndsIt) {
  HeadlessRun run;
  run.platform.pressKey({0, platform::scan::pageDown});
  bool ended = false;
  run.run([&] {
    run.con.waitForKey();
    ended = true;
  });
  EXPECT_TRUE(ended);
  // The key that ended the wait is consumed, so nothing is left to read.
  EXPECT_EQ(run.con.readKey(), std::nullopt);
}

}  // namespace
