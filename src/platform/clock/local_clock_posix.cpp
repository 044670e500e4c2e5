#include "platform/clock/local_clock.h"

#include <ctime>

namespace platform {

std::optional<model::CalendarTime> readLocalClock() {
  // The system gives the zone's offset; the date comes from the model's one conversion.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) return std::nullopt;
  return model::calendarTimeOf(static_cast<long long>(now) + local.tm_gmtoff);
}

}  // namespace platform
