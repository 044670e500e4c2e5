// The test platform: keys come from a script, the clock is fixed, tones and boxes are
// recorded, nothing touches the real terminal. When the script runs out while the program
// waits for a key, a stop is requested, so the program ends cleanly and can be inspected.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct Tone {
  int frequencyHz;
  int durationTicks;
  bool operator==(const Tone&) const = default;
};

struct MessageBox {
  std::string title;
  std::vector<std::string> lines;
};

class Headless : public Platform {
 public:
  Headless();

  // Script: each key is handed over when the program waits for one.
  void typeKeys(std::string_view utf8);  // "\r" is Enter, "\b" Backspace, "\t" Tab
  void pressKey(Key key);
  // Keys that are already in the buffer before the program looks (type-ahead).
  void typeAhead(std::string_view utf8);
  // A paste: its characters all arrive at once, marked as pasted.
  void paste(std::string_view utf8);
  // A stop request (Ctrl+C, closed terminal) at this point of the script.
  void requestStopHere();
  // Answers for the Yes/No boxes, in order; once they run out every box is answered Yes.
  void answerBoxes(std::vector<bool> answers) { boxAnswers_.assign(answers.begin(), answers.end()); }
  void setClock(std::optional<LocalTime> clock) { clock_ = clock; }

  // What the run did.
  const std::vector<Tone>& tones() const { return tones_; }
  const std::vector<MessageBox>& boxes() const { return boxes_; }
  std::size_t keysLeft() const { return script_.size(); }

  void present(const Frame&) override {}
  std::vector<Key> takeKeys(bool forWait) override;
  void waitForInput(int) override {}
  std::vector<Key> sleepMilliseconds(int) override { return {}; }
  void queueTone(int frequencyHz, int durationTicks) override;
  void waitForToneQueue(double) override {}
  bool askYesNo(const std::string& title, const std::vector<std::string>& lines) override;
  std::optional<LocalTime> readClock() override { return clock_; }
  bool stopRequested() override { return stop_; }

 private:
  struct Step {
    enum class Kind { key, typeAhead, stop } kind;
    std::vector<Key> keys;
  };
  static std::vector<Key> keysOf(std::string_view utf8);

  std::deque<Step> script_;
  std::deque<bool> boxAnswers_;
  std::optional<LocalTime> clock_;
  std::vector<Tone> tones_;
  std::vector<MessageBox> boxes_;
  bool stop_ = false;
};

}  // namespace platform
