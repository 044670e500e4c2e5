// A calendar date and its day-first text, as the results file and the drawing write it.
#pragma once

#include <string>

namespace model {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// "24-12-2015": two-digit day and month, four-digit year.
std::string dayFirstDateText(const CalendarDate& date);

// "2015-12-24", the ISO 8601 order.
std::string isoDateText(const CalendarDate& date);

}  // namespace model
