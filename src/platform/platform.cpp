/*
 * Default bodies of two Platform methods: a pause built from waitForInput and takeKeys, and the
 * clock read from the system's local clock.
 */
#include "platform/platform.h"

#include <cmath>

#include "platform/clock/local_clock.h"
#include "platform/steady_clock.h"

namespace platform {

std::vector<Key> Platform::sleepMilliseconds(int milliseconds) {
  const double end = steadyMilliseconds() + milliseconds;
  std::vector<Key> typed;
  // The time left is measured again from the steady clock after each wake, rounded up; e.g. 100 ms
  // with a key at 30 ms leaves 70 ms for the next wait.
  for (int left = milliseconds; left > 0 && !stopRequested();
       left = static_cast<int>(std::ceil(end - steadyMilliseconds()))) {
    waitForInput(left);
    // false: this is a pause, not a wait for a key with an empty buffer.
    const std::vector<Key> keys = takeKeys(false);
    typed.insert(typed.end(), keys.begin(), keys.end());
  }
  return typed;
}

std::optional<LocalTime> Platform::readClock() {
  const auto now = readLocalClock();
  if (!now) return std::nullopt;
  return LocalTime{now->date.year, now->date.month, now->date.day, now->hour, now->minute, now->second};
}

}  // namespace platform
