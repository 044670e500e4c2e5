// The parts back-ends draw themselves: the Yes/No box over the screen and its keys, and the
// square wave of a tone.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/palette.h"
#include "platform/square_wave.h"
#include "platform/yes_no_box.h"
#include "text/cp437.h"

namespace {

using platform::Cell;
using platform::Colour;
using platform::Key;
using platform::YesNoBox;

std::array<Cell, platform::screenCellCount> screenOf(char character) {
  std::array<Cell, platform::screenCellCount> cells{};
  cells.fill(Cell{static_cast<std::uint8_t>(character), 14, 1, false});
  return cells;
}

// Row r (0-24) as UTF-8.
std::string rowOf(const std::array<Cell, platform::screenCellCount>& cells, int r) {
  std::string cp437Row;
  for (int c = 0; c < platform::screenColumns; ++c)
    cp437Row.push_back(static_cast<char>(cells[static_cast<std::size_t>(r * platform::screenColumns + c)].character));
  return cp437::glyphsToUtf8(cp437Row);
}

const Cell& cellAt(const std::array<Cell, platform::screenCellCount>& cells, int r, int c) {
  return cells[static_cast<std::size_t>(r * platform::screenColumns + c)];
}

TEST(YesNoBox, IsCentredWithFrameTitleLinesButtonsAndShadow) {
  auto cells = screenOf('x');
  YesNoBox box("Unhandled Error #76", {"Line: 123456", "Path not found", "Continue?"});
  box.draw(cells);
  // 8 rows high, 29 columns wide, centred: rows 8-15 and columns 25-53 counted from 0; the
  // shadow falls right of it and below it and keeps the characters under it.
  const std::string x25(25, 'x');
  EXPECT_EQ(rowOf(cells, 7), std::string(80, 'x'));
  EXPECT_EQ(rowOf(cells, 8), x25 + "╔═══ Unhandled Error #76 ═══╗" + std::string(26, 'x'));
  EXPECT_EQ(rowOf(cells, 10), x25 + "║  Line: 123456             ║" + std::string(26, 'x'));
  EXPECT_EQ(rowOf(cells, 11), x25 + "║  Path not found           ║" + std::string(26, 'x'));
  EXPECT_EQ(rowOf(cells, 12), x25 + "║  Continue?                ║" + std::string(26, 'x'));
  EXPECT_EQ(rowOf(cells, 14), x25 + "║     [ Yes ]    [ No ]     ║" + std::string(26, 'x'));
  EXPECT_EQ(rowOf(cells, 15), x25 + "╚═══════════════════════════╝" + std::string(26, 'x'));
  EXPECT_EQ(rowOf(cells, 16), std::string(80, 'x'));
  // Black on grey inside, the selected button white on blue, the shadow dark grey on black.
  const Cell& text = cellAt(cells, 10, 29);
  EXPECT_EQ(text.foreground, platform::colourNumber(Colour::black));
  EXPECT_EQ(text.background, platform::colourNumber(Colour::lightGrey));
  const Cell& yes = cellAt(cells, 14, 31);
  EXPECT_EQ(yes.character, '[');
  EXPECT_EQ(yes.foreground, platform::colourNumber(Colour::white));
  EXPECT_EQ(yes.background, platform::colourNumber(Colour::blue));
  const Cell& shadow = cellAt(cells, 16, 30);
  EXPECT_EQ(shadow.character, 'x');
  EXPECT_EQ(shadow.foreground, platform::colourNumber(Colour::darkGrey));
  EXPECT_EQ(shadow.background, platform::colourNumber(Colour::black));
}

TEST(YesNoBox, KeysAnswerOrMoveTheSelection) {
  struct KeyCase {
    const char* label;
    std::vector<Key> keys;
    std::optional<bool> answer;  // the answer of the last key
  };
  const Key enter{platform::key::enter, 0};
  const Key tab{platform::key::tab, 0};
  const KeyCase cases[] = {
      {"Y", {{'y', 0}}, true},
      {"O", {{'O', 0}}, true},
      {"N", {{'n', 0}}, false},
      {"Enter on Yes", {enter}, true},
      {"Tab then Enter", {tab, enter}, false},
      {"Right then Space", {{0, platform::scan::right}, {platform::key::space, 0}}, false},
      {"Tab twice then Enter", {tab, tab, enter}, true},
      {"Other letter", {{'x', 0}}, std::nullopt},
      {"Escape", {{platform::key::escape, 0}}, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    YesNoBox box("T", {"L"});
    std::optional<bool> answer;
    for (const Key& key : c.keys) answer = box.press(key);
    EXPECT_EQ(answer, c.answer) << c.label;
  }
}

TEST(SquareWave, HalfPeriodsAlternateAtTheToneFrequency) {
  // 3 ticks of 1/18.2 s at 1500 Hz and 44100 samples a second: 7269 samples, 14.7 per half period.
  const auto samples = platform::squareWave(1500, 3, 44100);
  ASSERT_EQ(samples.size(), 7269u);
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) changes += samples[i] != samples[i - 1];
  EXPECT_EQ(changes, 494);  // two changes per cycle: 1500 Hz over 0.1648 s
  EXPECT_EQ(samples[0], platform::squareWaveAmplitude);
  EXPECT_EQ(samples[15], -platform::squareWaveAmplitude);
}

TEST(SquareWave, SilenceForZeroAndForUnplayableFrequencies) {
  for (const int frequencyHz : {0, 22050, 32767}) {
    const auto samples = platform::squareWave(frequencyHz, 1, 44100);
    ASSERT_EQ(samples.size(), 2423u) << frequencyHz;
    for (const std::int16_t sample : samples) ASSERT_EQ(sample, 0) << frequencyHz;
  }
}

}  // namespace
