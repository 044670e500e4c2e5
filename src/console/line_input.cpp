#include "console/line_input.h"

#include <cmath>
#include <cstdlib>

#include "console/console.h"

namespace console {

bool KeyBuffer::push(platform::Key key) {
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The size limits of a number answer, from the single-precision range: at most eight digits
// when decimals count; the largest value has 39 digits before the point and starts 3402823,
// the smallest is 44 places after it and starts 1401298 (at most 43 zeros typed).
constexpr std::size_t mostDigitsWithDecimals = 8;
constexpr long mostZerosAfterPoint = 43;
constexpr long largestMagnitude = 39;
constexpr std::string_view largestSignificantDigits = "3402823";
constexpr long smallestMagnitude = -44;
constexpr std::string_view smallestSignificantDigits = "1401298";
// Exponent digits past this value change nothing but are still read.
constexpr long exponentReadLimit = 100000;

// The bell's pause; the keys typed meanwhile join the buffer.
void pauseForBell(platform::Platform& platform, KeyBuffer& keys) {
  for (const platform::Key& key : platform.sleepMilliseconds(250)) keys.push(key);
}

// Compares the significant digits with a 7-digit limit, digit by digit: <0, 0 or >0.
int compareDigits(std::string_view significant, std::string_view limit) {
  const std::size_t count = std::min(significant.size(), limit.size());
  for (std::size_t i = 0; i < count; ++i)
    if (significant[i] != limit[i]) return significant[i] < limit[i] ? -1 : 1;
  return 0;
}

}  // namespace

std::optional<float> checkNumberAnswer(std::string_view answer) {
  std::size_t i = 0;
  const std::size_t n = answer.size();
  if (i < n && answer[i] == '-') ++i;

  std::string integerDigits;  // without a lone leading zero
  std::string decimalDigits;
  if (i < n && answer[i] == '0') {
    ++i;
    if (i < n && answer[i] != '.') return std::nullopt;  // "05", "00", "0e"
  } else {
    while (i < n && isDigit(answer[i])) integerDigits.push_back(answer[i++]);
  }
  bool hasPoint = false;
  if (i < n && answer[i] == '.') {
    hasPoint = true;
    ++i;
    while (i < n && isDigit(answer[i])) decimalDigits.push_back(answer[i++]);
  }

  // Significant digits: integer digits, then decimals, leading zeros removed.
  const std::string allDigits = integerDigits + decimalDigits;
  const auto firstSignificant = allDigits.find_first_not_of('0');
  const bool hasSignificant = firstSignificant != std::string::npos;

  long exponent = 0;
  if (i < n && (answer[i] == 'E' || answer[i] == 'e')) {
    if (!hasSignificant) return std::nullopt;
    if (hasPoint && decimalDigits.empty()) return std::nullopt;  // directly after the point
    // The mantissa is typed first and must have been acceptable alone; this also keeps every
    // shortened form of an accepted answer acceptable.
    if (!checkNumberAnswer(answer.substr(0, i))) return std::nullopt;
    ++i;
    bool negativeExponent = false;
    if (i < n && (answer[i] == '-' || answer[i] == '+')) negativeExponent = answer[i++] == '-';
    const std::size_t exponentStart = i;
    while (i < n && isDigit(answer[i])) {
      if (exponent < exponentReadLimit) exponent = exponent * 10 + (answer[i] - '0');
      ++i;
    }
    const std::size_t exponentLength = i - exponentStart;
    if (exponentLength > 1 && answer[exponentStart] == '0') return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return std::nullopt;

  // Size limits.
  const bool countsDecimals = !decimalDigits.empty() && decimalDigits != "0";
  if (countsDecimals) {
    if (!integerDigits.empty()) {
      if (integerDigits.size() + decimalDigits.size() > mostDigitsWithDecimals) return std::nullopt;
    } else {
      const auto firstNonZero = decimalDigits.find_first_not_of('0');
      const std::size_t afterZeros =
          firstNonZero == std::string::npos ? 0 : decimalDigits.size() - firstNonZero;
      if (afterZeros > mostDigitsWithDecimals) return std::nullopt;
    }
  }
  long zerosAfterPoint = 0;
  if (integerDigits.empty()) {
    const auto firstNonZero = decimalDigits.find_first_not_of('0');
    zerosAfterPoint = static_cast<long>(firstNonZero == std::string::npos ? decimalDigits.size() : firstNonZero);
    if (zerosAfterPoint > mostZerosAfterPoint) return std::nullopt;
  }
  if (hasSignificant) {
    const long magnitude =
        (integerDigits.empty() ? -zerosAfterPoint : static_cast<long>(integerDigits.size())) + exponent;
    const std::string_view significant = std::string_view(allDigits).substr(firstSignificant);
    if (magnitude > largestMagnitude || magnitude < smallestMagnitude) return std::nullopt;
    if (magnitude == largestMagnitude && compareDigits(significant, largestSignificantDigits) > 0) return std::nullopt;
    if (magnitude == smallestMagnitude && compareDigits(significant, smallestSignificantDigits) < 0)
      return std::nullopt;
  }

  // The value of the completed form: an unfinished exponent or a final point is ignored.
  std::string complete(answer);
  while (!complete.empty() && (complete.back() == 'E' || complete.back() == 'e' ||
                               complete.back() == '-' || complete.back() == '+' || complete.back() == '.'))
    complete.pop_back();
  if (complete.empty()) return answer.starts_with('-') ? -0.0f : 0.0f;
  const float value = std::strtof(complete.c_str(), nullptr);
  // The digit limits leave a sliver above the largest single value (3.4028236E+38 and up):
  // refuse it rather than let it become infinite.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::string> checkTextAnswer(std::string_view answer) {
  if (!answer.empty() && answer.front() == '"') {
    const auto close = answer.find('"', 1);
    if (close == std::string_view::npos) return std::string(answer.substr(1));
    if (close + 1 != answer.size()) return std::nullopt;
    return std::string(answer.substr(1, close - 1));
  }
  if (answer.find(',') != std::string_view::npos) return std::nullopt;
  return std::string(answer);
}

// ---- The interactive line input and key waits ----

std::optional<platform::Key> Console::readKey() {
  checkStop();
  for (const platform::Key& key : platform_.takeKeys(false)) keys_.push(key);
  return keys_.pop();
}

platform::Key Console::nextKey(int) {
  platform_.present(screen_.frame());
  for (;;) {
    checkStop();
    for (const platform::Key& key : platform_.takeKeys(keys_.empty())) keys_.push(key);
    if (auto key = keys_.pop()) return *key;
    platform_.waitForInput(platform::noTimeLimit);
  }
}

void Console::waitForKey() { (void)nextKey(10); }

void Console::discardTypeAhead() {
  for (const platform::Key& key : platform_.takeKeys(false)) keys_.push(key);
  keys_.clear();
}

template <typename Check>
std::string Console::readAnswer(Check check) {
  checkStop();
  const TextScreen::Snapshot start = screen_.snapshot();
  const bool wasVisible = screen_.cursorVisible();
  screen_.setCursorVisible(true);
  std::string answer;

  const auto redraw = [&] {
    screen_.restore(start);
    for (char c : answer) screen_.printText(std::string_view(&c, 1), false);
  };
  const auto typeCharacter = [&](char c) {
    if (answer.size() >= maxAnswerLength) return;
    answer.push_back(c);
    screen_.printText(std::string_view(&c, 1), false);
    if (!check(answer)) {
      answer.pop_back();
      redraw();
    }
  };

  for (;;) {
    const platform::Key key = nextKey(10);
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
        for (std::size_t count = tabWidth - answer.size() % tabWidth; count > 0; --count) typeCharacter(' ');
        break;
      // Line feed, vertical tab, form feed and the cursor-movement codes do nothing.
      case platform::key::lineFeed: case platform::key::verticalTab: case platform::key::formFeed:
      case platform::key::cursorRight: case platform::key::cursorLeft: case platform::key::cursorUp:
      case platform::key::cursorDown:
        break;
      case platform::key::bell:
        platform_.present(screen_.frame());
        pauseForBell(platform_, keys_);
        break;
      default:
        typeCharacter(static_cast<char>(key.code));
        break;
    }
  }
}

std::string Console::inputText() {
  const std::string answer = readAnswer([](std::string_view a) { return checkTextAnswer(a).has_value(); });
  return *checkTextAnswer(answer);
}

float Console::inputNumber() {
  const std::string answer = readAnswer([](std::string_view a) { return checkNumberAnswer(a).has_value(); });
  return *checkNumberAnswer(answer);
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
