// The local calendar date and time of day for the back-ends' readClock.
#pragma once

#include <optional>

#include "platform/platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

namespace platform {

inline std::optional<LocalTime> readLocalClock() {
#ifdef _WIN32
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return LocalTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
#else
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) return std::nullopt;
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
#endif
}

}  // namespace platform
