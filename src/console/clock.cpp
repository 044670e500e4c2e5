// The clock texts of the date and time functions.
#include <cstdio>

#include "console/console.h"

namespace console {

namespace {

// Three two- or four-digit fields of the local time joined by a separator.
std::string joinFields(const char* format, int first, int second, int third) {
  char text[16];
  std::snprintf(text, sizeof text, format, first, second, third);
  return text;
}

}  // namespace

std::string Console::currentDateText(Location location) {
  const auto now = platform_.readClock();
  if (!now) {
    raiseRuntimeError(RuntimeError::illegalFunctionCall, location);
    return "";
  }
  return joinFields("%02d-%02d-%04d", now->month % 100, now->day % 100, now->year % 10000);
}

std::string Console::dayFirstDateText(Location location) {
  const std::string date = currentDateText(location);
  if (date.size() != 10) return "";
  return date.substr(3, 2) + "-" + date.substr(0, 2) + "-" + date.substr(6, 4);
}

std::string Console::currentTimeText(Location location) {
  // Read separately from the date, as the time function is.
  if (const auto now = platform_.readClock())
    return joinFields("%02d:%02d:%02d", now->hour % 100, now->minute % 100, now->second % 100);
  raiseRuntimeError(RuntimeError::illegalFunctionCall, location);
  return "";
}

}  // namespace console
