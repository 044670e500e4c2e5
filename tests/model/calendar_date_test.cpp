/*
 * Checks the two date texts and the split of a count of seconds into date and time of day.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "model/calendar_date.h"

namespace {

// Only the last four digits of the year are printed, so 12026 comes out as 2026.
TEST(CalendarDate, DayFirstAndIsoTexts) {
  struct Case {
    model::CalendarDate date;
    const char* dayFirst;
    const char* iso;
  };
  const Case cases[] = {
      {{2015, 12, 24}, "24-12-2015", "2015-12-24"},
      {{1999, 1, 2}, "02-01-1999", "1999-01-02"},
      {{12026, 7, 9}, "09-07-2026", "2026-07-09"},  // four year digits at most
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model::dayFirstDateText(c.date), c.dayFirst);
    EXPECT_EQ(model::isoDateText(c.date), c.iso);
  }
}

// Second 0 is midnight on 1970-01-01, and negative counts reach back to year 1. The cases cover
// the leap day of 2000 and the missing one of 2100.
TEST(CalendarDate, SecondsToDateAndTime) {
  struct Case {
    long long seconds;
    int year, month, day, hour, minute, second;
  };
  const Case cases[] = {
      {0, 1970, 1, 1, 0, 0, 0},
      {1450915200, 2015, 12, 24, 0, 0, 0},
      {951782400 + 3723, 2000, 2, 29, 1, 2, 3},  // the leap day of a century year
      {4107542399, 2100, 2, 28, 23, 59, 59},     // 2100 has no leap day
      {-1, 1969, 12, 31, 23, 59, 59},
      {-62135596800, 1, 1, 1, 0, 0, 0},
      {253402300799, 9999, 12, 31, 23, 59, 59},
  };
  for (const Case& c : cases) {
    const auto time = model::calendarTimeOf(c.seconds);
    ASSERT_TRUE(time) << c.seconds;
    EXPECT_EQ((std::array{time->date.year, time->date.month, time->date.day, time->hour, time->minute, time->second}),
              (std::array{c.year, c.month, c.day, c.hour, c.minute, c.second}))
        << c.seconds;
  }
  // A count whose year would pass the largest int yields an empty result rather than a date.
  EXPECT_FALSE(model::calendarTimeOf(LLONG_MAX));  // a year past the largest int
}

}  // namespace
