#include <gtest/gtest.h>

#include "model/calendar_date.h"

namespace {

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

}  // namespace
