/*
 * Runs the test platform from a queue of script steps that the typing, paste and stop methods
 * append to and takeKeys consumes from the front, one step per call. Tones and message boxes are
 * only recorded. Yes/No answers come from a queue of their own.
 */
#include "platform/headless/headless.h"

#include "text/cp437.h"

namespace platform {

Headless::Headless() : clock_(LocalTime{2015, 12, 24, 9, 5, 3}) {}

// Text goes through CP437 first, so a character without a CP437 byte gives no key, and each byte
// becomes a character key with scan code 0.
std::vector<Key> Headless::keysOf(std::string_view utf8) {
  std::vector<Key> keys;
  for (char c : cp437::textFromUtf8(utf8)) keys.push_back(Key{static_cast<std::uint8_t>(c), 0});
  return keys;
}

void Headless::typeKeys(std::string_view utf8) {
  // Each key is its own step, so a wait hands over one key at a time.
  for (const Key& key : keysOf(utf8)) script_.push_back(Step{Step::Kind::key, {key}});
}

void Headless::pressKey(Key key) { script_.push_back(Step{Step::Kind::key, {key}}); }

void Headless::typeAhead(std::string_view utf8) { script_.push_back(Step{Step::Kind::typeAhead, keysOf(utf8)}); }

void Headless::paste(std::string_view utf8) {
  std::vector<Key> keys = keysOf(utf8);
  // A paste is a single type-ahead step, so all its keys are handed over together by one takeKeys
  // call.
  for (Key& key : keys) key.pasted = true;
  script_.push_back(Step{Step::Kind::typeAhead, std::move(keys)});
}

void Headless::requestStopHere() { script_.push_back(Step{Step::Kind::stop, {}}); }

// An empty script ends the run only when the program waits. A stop step is consumed and sets the
// stop flag even during a look without a wait. Type-ahead is given on any call. A plain key step
// stays queued until a wait.
std::vector<Key> Headless::takeKeys(bool forWait) {
  if (script_.empty()) {
    if (forWait) stop_ = true;
    return {};
  }
  Step& next = script_.front();
  if (next.kind == Step::Kind::stop) {
    script_.pop_front();
    stop_ = true;
    return {};
  }
  if (next.kind == Step::Kind::typeAhead || forWait) {
    std::vector<Key> keys = std::move(next.keys);
    script_.pop_front();
    return keys;
  }
  return {};
}

void Headless::queueTone(int frequencyHz, int durationTicks) { tones_.push_back(Tone{frequencyHz, durationTicks}); }

bool Headless::askYesNo(const std::string& title, const std::vector<std::string>& lines) {
  boxes_.push_back(MessageBox{title, lines});
  // With no answers left, every further box is answered Yes, but each box is still recorded.
  if (boxAnswers_.empty()) return true;
  const bool answer = boxAnswers_.front();
  boxAnswers_.pop_front();
  return answer;
}

}  // namespace platform
