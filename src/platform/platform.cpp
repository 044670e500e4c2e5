#include "platform/platform.h"

#include <chrono>

#include "platform/local_clock.h"

namespace platform {

std::vector<Key> Platform::sleepMilliseconds(int milliseconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  std::vector<Key> typed;
  for (int left = milliseconds; left > 0 && !stopRequested();
       left = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count())) {
    waitForInput(left);
    const std::vector<Key> keys = takeKeys(false);
    typed.insert(typed.end(), keys.begin(), keys.end());
  }
  return typed;
}

std::optional<LocalTime> Platform::readClock() { return readLocalClock(); }

}  // namespace platform
