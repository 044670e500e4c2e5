/*
 * Reads the local date and time from GetLocalTime, which cannot fail, so a value always comes
 * back.
 */
#include "platform/clock/local_clock.h"

#include <windows.h>

namespace platform {

std::optional<model::CalendarTime> readLocalClock() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return model::CalendarTime{{now.wYear, now.wMonth, now.wDay}, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace platform
