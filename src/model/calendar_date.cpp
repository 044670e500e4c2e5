/*
 * Turns a signed count of seconds since 1970 into a Gregorian date and time of day, and writes
 * dates as fixed-width hyphenated text. calendarTimeOf splits days from seconds with floor
 * semantics, then maps the day number to a civil date through 400-year eras; both text functions
 * format through joinFields.
 */
#include "model/calendar_date.h"

#include <climits>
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

std::optional<CalendarTime> calendarTimeOf(long long secondsSince1970) {
  constexpr long long secondsPerDay = 86400;
  long long days = secondsSince1970 / secondsPerDay;
  long long secondOfDay = secondsSince1970 % secondsPerDay;
  // C++ division truncates toward zero: -1 second gives days 0 and second -1 here, corrected to
  // day -1 at second 86399, which is 31 December 1969, 23:59:59.
  if (secondOfDay < 0) {
    secondOfDay += secondsPerDay;
    --days;
  }
  // Days to a civil date through 400-year eras of 146097 days that start on 1 March.
  const long long shifted = days + 719468;
  // Floor division for negative day numbers, so days before the first era land in era -1 rather
  // than 0.
  const long long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const long long dayOfEra = shifted - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  // Months counted from March: 0 to 9 are March to December, 10 and 11 are January and February,
  // which belong to the following year.
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  if (year < INT_MIN || year > INT_MAX) return std::nullopt;
  const int second = static_cast<int>(secondOfDay);
  return CalendarTime{{static_cast<int>(year), month, day}, second / 3600, second / 60 % 60, second % 60};
}

std::string dayFirstDateText(const CalendarDate& date) {
  return joinFields("%02d-%02d-%04d", date.day % 100, date.month % 100, date.year % 10000);
}

std::string isoDateText(const CalendarDate& date) {
  return joinFields("%04d-%02d-%02d", date.year % 10000, date.month % 100, date.day % 100);
}

}  // namespace model
