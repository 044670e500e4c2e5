#include "platform/local_clock.h"

#include <windows.h>

namespace platform {

std::optional<LocalTime> readLocalClock() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return LocalTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace platform
