// The system's local calendar date and time of day: the seam's clock by default and the date of
// the command line's drawings. Stands apart from the seam, on the model alone.
#pragma once

#include <optional>

#include "model/calendar_date.h"

namespace platform {

// Nothing when the clock cannot be read.
std::optional<model::CalendarTime> readLocalClock();

}  // namespace platform
