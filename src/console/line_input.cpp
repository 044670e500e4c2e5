/*
 * Buffers keys and runs the line input of Console. Keys taken from the platform pass through
 * KeyBuffer, which loses them once it is full. readAnswer echoes each typed character and tests
 * the answer so far with the given check. When a character is refused or erased, it redraws from a
 * screen snapshot taken where the answer began.
 */
#include "console/line_input.h"

#include <cmath>
#include <cstdlib>

#include "console/console.h"

namespace console {

bool KeyBuffer::push(platform::Key key) {
  // The limit is compared with the number of keys already queued. With 15 keys waiting, a typed
  // key is lost, but a pasted key is kept until 4096 are queued.
  if (keys_.size() >= (key.pasted ? pasteCapacity : capacity)) return false;
  keys_.push_back(key);
  return true;
}

std::optional<platform::Key> KeyBuffer::pop() {
  if (keys_.empty()) return std::nullopt;
  const platform::Key key = keys_.front();
  keys_.pop_front();
  return key;
}

namespace {

// The bell's pause; the keys typed meanwhile join the buffer.
void pauseForBell(platform::Platform& platform, KeyBuffer& keys) {
  // Keys typed during the pause are pushed, so they stay queued unless the buffer is full.
  for (const platform::Key& key : platform.sleepMilliseconds(250)) keys.push(key);
}

}  // namespace

// ---- The interactive line input and key waits ----

std::optional<platform::Key> Console::readKey() {
  checkStop();
  // Unlike nextKey, this never waits: with nothing queued it returns nullopt.
  for (const platform::Key& key : platform_.takeKeys(false)) keys_.push(key);
  return keys_.pop();
}

platform::Key Console::nextKey() {
  // The frame is presented before waiting, so the echo so far is on screen. The loop checks for a
  // stop on every pass and waits without a time limit only when no key is queued.
  platform_.present(screen_.frame());
  for (;;) {
    checkStop();
    for (const platform::Key& key : platform_.takeKeys(keys_.empty())) keys_.push(key);
    if (auto key = keys_.pop()) return *key;
    platform_.waitForInput(platform::noTimeLimit);
  }
}

void Console::waitForKey() { (void)nextKey(); }

void Console::discardTypeAhead() {
  // Keys still held by the platform are taken first, so clearing the buffer discards them as well.
  for (const platform::Key& key : platform_.takeKeys(false)) keys_.push(key);
  keys_.clear();
}

template <typename Check>
std::string Console::readAnswer(Check check) {
  checkStop();
  // Restoring this snapshot and reprinting the answer is how an erased or refused character's echo
  // disappears.
  const TextScreen::Snapshot start = screen_.snapshot();
  const bool wasVisible = screen_.cursorVisible();
  // The cursor shows while typing. Its previous visibility is restored only on Enter.
  screen_.setCursorVisible(true);
  std::string answer;

  const auto redraw = [&] {
    screen_.restore(start);
    for (char c : answer) screen_.printText(std::string_view(&c, 1), false);
  };
  const auto typeCharacter = [&](char c) {
    // Characters past 255 are ignored without a sound.
    if (answer.size() >= maxAnswerLength) return;
    answer.push_back(c);
    screen_.printText(std::string_view(&c, 1), false);
    // A character that makes the check fail is removed, and the line is redrawn without it.
    if (!check(answer)) {
      answer.pop_back();
      redraw();
    }
  };

  for (;;) {
    const platform::Key key = nextKey();
    if (!key.isCharacter()) continue;
    switch (key.code) {
      case platform::key::enter:
        screen_.setCursorVisible(wasVisible);
        screen_.printText("", true);
        return answer;
      case platform::key::backspace:
        if (!answer.empty()) {
          answer.pop_back();
          redraw();
        }
        break;
      case platform::key::tab:
        // Spaces are added up to the next multiple of 8. An answer of 3 characters gets 5 spaces;
        // one of 8 gets 8 and reaches 16. Each space passes through typeCharacter, so the length
        // limit or the check can stop it early.
        for (std::size_t count = tabWidth - answer.size() % tabWidth; count > 0; --count) typeCharacter(' ');
        break;
      // Line feed, vertical tab, form feed and the cursor-movement codes do nothing.
      case platform::key::lineFeed:
      case platform::key::verticalTab:
      case platform::key::formFeed:
      case platform::key::cursorRight:
      case platform::key::cursorLeft:
      case platform::key::cursorUp:
      case platform::key::cursorDown: break;
      case platform::key::bell:
        // The screen is presented before the pause so it is up to date while the bell sounds.
        platform_.present(screen_.frame());
        pauseForBell(platform_, keys_);
        break;
      default: typeCharacter(static_cast<char>(key.code)); break;
    }
  }
}

std::string Console::inputText() {
  // The same check serves as the per-character test and then converts the final answer.
  const std::string answer = readAnswer([](std::string_view a) { return model::checkTextAnswer(a).has_value(); });
  return *model::checkTextAnswer(answer);
}

float Console::inputNumber() {
  const std::string answer = readAnswer([](std::string_view a) { return model::checkNumberAnswer(a).has_value(); });
  return *model::checkNumberAnswer(answer);
}

std::string Console::askText(std::string_view question) {
  printText(question, false);
  printText("? ", false);
  return inputText();
}

float Console::askNumber(std::string_view question) {
  printText(question, false);
  printText("? ", false);
  return inputNumber();
}

}  // namespace console
