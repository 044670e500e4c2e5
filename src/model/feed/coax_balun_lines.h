// The coaxial balun's result lines: the result screen's rows from its title and, as their file
// text, the command line's report.
#pragma once

#include <string_view>

#include "model/feed/coax_balun_design.h"
#include "model/result_line.h"

namespace feed {

// The cable's name is the screen's alone (its first 12 characters).
model::ResultLines coaxBalunLines(float centreFrequencyMhz, std::string_view cableName, float velocityFactor,
                                  const BalunResult& result);

}  // namespace feed
