/*
 * Reads the standard steady clock as fractional milliseconds since its epoch.
 */
#include "platform/steady_clock.h"

#include <chrono>

namespace platform {

double steadyMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
