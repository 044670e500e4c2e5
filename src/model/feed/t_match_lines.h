// The T-match's result lines: the design screen's rows and, as their file text, the command
// line's report, which gives the arm's length before the diameters.
#pragma once

#include "model/feed/t_match_design.h"
#include "model/result_line.h"

namespace feed {

// From the empty row under the frequency question to the arm's diameter.
model::ResultLines tMatchLines(float centreFrequencyMhz, const TMatchResult& result);

}  // namespace feed
