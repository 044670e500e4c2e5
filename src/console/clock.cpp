// The clock texts of the date and time functions.
#include <cstdio>

#include "console/console.h"
#include "model/calendar_date.h"

namespace console {

namespace {

// Three two-digit fields of the local time joined by colons.
std::string joinTimeFields(int first, int second, int third) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", first, second, third);
  return text;
}

}  // namespace

std::string Console::dayFirstDateText(Location location) {
  const auto now = platform_.readClock();
  if (!now) {
    raiseRuntimeError(RuntimeError::illegalFunctionCall, location);
    return "";
  }
  return model::dayFirstDateText({now->year, now->month, now->day});
}

std::string Console::currentTimeText(Location location) {
  // Read separately from the date, as the time function is.
  if (const auto now = platform_.readClock())
    return joinTimeFields(now->hour % 100, now->minute % 100, now->second % 100);
  raiseRuntimeError(RuntimeError::illegalFunctionCall, location);
  return "";
}

}  // namespace console
