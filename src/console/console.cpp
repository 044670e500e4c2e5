/*
 * Carries out the screen, print and tone members of Console. Each one checks for a stop request
 * first, then hands the work to the text screen or the platform. A refusal by the screen becomes
 * the illegal-function-call run-time error. printLine, printNumber and printPicture reach the stop
 * check through printItem or printText.
 */
#include "console/console.h"

#include "model/number_format.h"

namespace console {

namespace {
// The tones the sound statement accepts (0 Hz is a rest), and how much sound may stay queued.
constexpr int lowestToneHz = 37;
constexpr int highestToneHz = 32767;
constexpr int longestToneTicks = 65535;
constexpr double toneQueueSeconds = 0.25;
}  // namespace

// The screen reports out-of-range numbers by returning false. raiseRuntimeError returns after a
// Yes, so the statement then ends here without changing the colours.
void Console::setColours(std::optional<int> foreground, std::optional<int> background, Location location) {
  checkStop();
  if (!screen_.setColours(foreground, background)) raiseRuntimeError(RuntimeError::illegalFunctionCall, location);
}

// Blink adds 16 to the foreground number, so a foreground numbered 4 with blink becomes 20.
// Without a background, nullopt is passed and the current background stays.
void Console::setColours(const ColourPair& colours, Location location) {
  setColours(colours.foregroundNumber(),
             colours.background ? std::optional<int>(platform::colourNumber(*colours.background)) : std::nullopt,
             location);
}

void Console::clearScreen() {
  checkStop();
  screen_.clearScreen();
}

void Console::moveCursor(std::optional<int> row, std::optional<int> column, std::optional<int> showCursor,
                         Location location) {
  checkStop();
  if (!screen_.moveCursor(row, column, showCursor)) raiseRuntimeError(RuntimeError::illegalFunctionCall, location);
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
  // With empty text no item is printed, only the line end.
  if (!text.empty()) printItem(text);
  printText("", true);
}

void Console::printNumber(float value) { printItem(model::formatFreeNumber(value) + " "); }

void Console::printPicture(std::string_view picture, float value) {
  printText(model::formatPicture(picture, value), false);
}

void Console::playTone(int frequencyHz, int durationTicks, Location location) {
  checkStop();
  // Zero passes as a rest. Any other frequency must lie inside the accepted range.
  const bool frequencyOk = frequencyHz == 0 || (frequencyHz >= lowestToneHz && frequencyHz <= highestToneHz);
  if (!frequencyOk || durationTicks < 0 || durationTicks > longestToneTicks) {
    raiseRuntimeError(RuntimeError::illegalFunctionCall, location);
    return;
  }
  // A valid zero-length tone queues nothing and never waits.
  if (durationTicks == 0) return;
  platform_.queueTone(frequencyHz, durationTicks);
  // Only a tone longer than a quarter second makes the program wait for the queue.
  if (durationTicks / platform::toneTicksPerSecond > toneQueueSeconds) platform_.waitForToneQueue(toneQueueSeconds);
}

}  // namespace console
