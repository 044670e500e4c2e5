// A calendar date and its day-first text, as the results file and the drawing write it, and the
// one conversion from a count of seconds to a date and a time of day.
#pragma once

#include <optional>
#include <string>

namespace model {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

struct CalendarTime {
  CalendarDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The date and time `secondsSince1970` after 1 January 1970 at 00:00 (the Gregorian calendar
// before 1582 too); nothing when the year would not fit an int.
std::optional<CalendarTime> calendarTimeOf(long long secondsSince1970);

// "24-12-2015": two-digit day and month, four-digit year.
std::string dayFirstDateText(const CalendarDate& date);

// "2015-12-24", the ISO 8601 order.
std::string isoDateText(const CalendarDate& date);

}  // namespace model
