// The interactive program on a back-end, from the banner to its end, as main() and the page run it.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace app {

// Runs the program until it ends (confirmed quit, stop request, No in an error box) and closes
// its files. Returns the French reason (CP437) when it ended on a failure instead (memory,
// internal error), nothing otherwise.
std::string_view runInteractiveProgram(platform::Platform& platform);

}  // namespace app
