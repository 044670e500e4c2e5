#include "console/console.h"

#include <cstdio>

namespace console {

void Console::setColours(std::optional<int> foreground, std::optional<int> background, Location location) {
  checkStop();
  if (!screen_.setColours(foreground, background))
    raiseRuntimeError(runtimeError::illegalFunctionCall, location);
}

void Console::clearScreen() {
  checkStop();
  screen_.clearScreen();
}

void Console::moveCursor(std::optional<int> row, std::optional<int> column, std::optional<int> showCursor,
                         Location location) {
  checkStop();
  if (!screen_.moveCursor(row, column, showCursor))
    raiseRuntimeError(runtimeError::illegalFunctionCall, location);
}

void Console::printText(std::string_view text, bool endLine) {
  checkStop();
  screen_.printText(text, endLine);
}

void Console::printItem(std::string_view text) {
  checkStop();
  screen_.printItem(text);
}

void Console::nextZone() {
  checkStop();
  screen_.nextZone();
}

void Console::printLine(std::string_view text) {
  if (!text.empty()) printItem(text);
  printText("", true);
}

void Console::printNumber(float value) { printItem(formatFreeNumber(value) + " "); }

void Console::printPicture(std::string_view picture, float value) {
  printText(formatPicture(picture, value), false);
}

void Console::playTone(int frequencyHz, int durationTicks, Location location) {
  checkStop();
  const bool frequencyOk = frequencyHz == 0 || (frequencyHz >= 37 && frequencyHz <= 32767);
  if (!frequencyOk || durationTicks < 0 || durationTicks > 65535) {
    raiseRuntimeError(runtimeError::illegalFunctionCall, location);
    return;
  }
  if (durationTicks == 0) return;
  platform_.queueTone(frequencyHz, durationTicks);
  // Only a tone longer than a quarter second makes the program wait for the queue.
  if (durationTicks / 18.2 > 0.25) platform_.waitForToneQueue(0.25);
}

// ---- Clock ----

std::string Console::currentDateText(Location location) {
  const auto now = platform_.readClock();
  if (!now) {
    raiseRuntimeError(runtimeError::illegalFunctionCall, location);
    return "";
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", now->month % 100, now->day % 100, now->year % 10000);
  return text;
}

std::string Console::dayFirstDateText(Location location) {
  const std::string date = currentDateText(location);
  if (date.size() != 10) return "";
  return date.substr(3, 2) + "-" + date.substr(0, 2) + "-" + date.substr(6, 4);
}

std::string Console::currentTimeText(Location location) {
  const auto now = platform_.readClock();
  if (!now) {
    raiseRuntimeError(runtimeError::illegalFunctionCall, location);
    return "";
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now->hour % 100, now->minute % 100, now->second % 100);
  return text;
}

}  // namespace console
