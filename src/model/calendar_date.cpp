#include "model/calendar_date.h"

#include <cstdio>

namespace model {

namespace {

// Three fields joined by hyphens; each keeps only the digits its width holds.
std::string joinFields(const char* format, int first, int second, int third) {
  char text[16];
  std::snprintf(text, sizeof text, format, first, second, third);
  return text;
}

}  // namespace

std::string dayFirstDateText(const CalendarDate& date) {
  return joinFields("%02d-%02d-%04d", date.day % 100, date.month % 100, date.year % 10000);
}

std::string isoDateText(const CalendarDate& date) {
  return joinFields("%04d-%02d-%02d", date.year % 10000, date.month % 100, date.day % 100);
}

}  // namespace model
