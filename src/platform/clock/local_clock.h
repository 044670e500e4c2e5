// The local calendar date and time of day, the seam's clock by default.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace platform {

// Nothing when the clock cannot be read.
std::optional<LocalTime> readLocalClock();

}  // namespace platform
