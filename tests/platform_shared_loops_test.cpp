// What every back-end does through the seam's one loop: the drawn Yes/No box, which keeps the
// keys typed after it for the program and drops those read with it, and the pause, which hands
// back the keys typed meanwhile.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/yes_no_box.h"

namespace {

using platform::Cell;
using platform::Frame;
using platform::HeldFrame;
using platform::Key;

const Key tab{platform::key::tab, 0};
const Key enter{platform::key::enter, 0};
Key letter(char c) { return Key{static_cast<std::uint8_t>(c), 0}; }

// A back-end whose keys arrive in batches, as a terminal reads what was typed since it last
// looked: each look takes the next batch; once they run out, a stop is requested.
class BatchedKeys : public platform::Platform {
 public:
  explicit BatchedKeys(std::deque<std::vector<Key>> batches) : batches_(std::move(batches)) {}

  std::vector<HeldFrame> presented;

  void present(const Frame& frame) override { presented.emplace_back().hold(frame); }
  std::vector<Key> takeKeys(bool) override {
    if (batches_.empty()) {
      stop_ = true;
      return {};
    }
    std::vector<Key> keys = std::move(batches_.front());
    batches_.pop_front();
    return keys;
  }
  void waitForInput(int) override {}
  void queueTone(int, int) override {}
  void waitForToneQueue(double) override {}
  bool askYesNo(const std::string& title, const std::vector<std::string>& lines) override {
    return platform::askDrawnYesNo(*this, screen.frame(), title, lines);
  }
  bool stopRequested() override { return stop_; }

  HeldFrame screen = screenWithCursor();

 private:
  static HeldFrame screenWithCursor() {
    HeldFrame screen;
    screen.cells.fill(Cell{'x', 14, 1, false});
    screen.cursorVisible = true;
    screen.cursorRow = 23;
    screen.cursorColumn = 40;
    return screen;
  }

  std::deque<std::vector<Key>> batches_;
  bool stop_ = false;
};

// The box over the screen with the cursor hidden, after the given selection keys.
HeldFrame boxedScreen(const HeldFrame& screen, const std::vector<Key>& selectionKeys) {
  platform::YesNoBox box("Unhandled Error #76", {"Continue?"});
  for (const Key& key : selectionKeys) box.press(key);
  HeldFrame boxed = screen;
  boxed.cursorVisible = false;
  box.draw(boxed.cells);
  return boxed;
}

bool sameFrame(const HeldFrame& a, const HeldFrame& b) {
  return a.cells == b.cells && a.cursorVisible == b.cursorVisible && a.cursorRow == b.cursorRow &&
         a.cursorColumn == b.cursorColumn;
}

TEST(DrawnYesNoBox, DropsTheKeysReadWithItsAnswerAndLeavesTheLaterOnes) {
  struct Case {
    const char* label;
    std::deque<std::vector<Key>> batches;
    bool answer;
    std::vector<std::vector<Key>> boxesShown;  // the selection keys of each box drawn
    std::vector<Key> keysLeft;                 // what the program reads after the box
  };
  const Case cases[] = {
      {"typed ahead, answered by n",
       {{letter('x'), letter('n'), letter('a'), letter('b')}, {letter('c')}},
       false,
       {{}},
       {letter('c')}},
      {"Tab redraws, Enter answers",
       {{tab}, {enter, letter('z')}, {letter('c'), letter('d')}},
       false,
       {{}, {tab}},
       {letter('c'), letter('d')}},
      {"answered by o at once", {{letter('o')}, {letter('c')}}, true, {{}}, {letter('c')}},
      {"a stop counts as No", {{letter('x')}}, false, {{}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BatchedKeys platform(c.batches);
    EXPECT_EQ(platform.askYesNo("Unhandled Error #76", {"Continue?"}), c.answer);
    ASSERT_EQ(platform.presented.size(), c.boxesShown.size() + 1);
    for (std::size_t i = 0; i < c.boxesShown.size(); ++i)
      EXPECT_TRUE(sameFrame(platform.presented[i], boxedScreen(platform.screen, c.boxesShown[i]))) << i;
    EXPECT_TRUE(sameFrame(platform.presented.back(), platform.screen));
    EXPECT_EQ(platform.takeKeys(false), c.keysLeft);
  }
}

TEST(Pause, HandsBackTheKeysTypedMeanwhileAndEndsOnAStop) {
  BatchedKeys platform({{letter('a')}, {}, {letter('b'), enter}});
  // Far longer than the test: only the stop after the last batch ends it.
  EXPECT_EQ(platform.sleepMilliseconds(600000), (std::vector<Key>{letter('a'), letter('b'), enter}));
  EXPECT_TRUE(platform.stopRequested());
  EXPECT_EQ(platform.sleepMilliseconds(600000), std::vector<Key>{});
}

}  // namespace
