// A clock that only goes forward, for deadlines: milliseconds from an arbitrary start. The page
// reads the browser's (web/web.cpp); every other build, the system's (steady_clock.cpp).
#pragma once

namespace platform {

double steadyMilliseconds();

}  // namespace platform
