#include "platform/platform.h"

#include "platform/local_clock.h"

namespace platform {

std::optional<LocalTime> Platform::readClock() { return readLocalClock(); }

}  // namespace platform
