// The folded dipole's result lines: the design screen's rows and, as their file text, the
// command line's report.
#pragma once

#include "model/feed/folded_dipole_design.h"
#include "model/result_line.h"

namespace feed {

// From the empty row under the frequency question to the inch unit of the spacing.
model::ResultLines foldedDipoleLines(float centreFrequencyMhz, const FoldedDipoleResult& result);

}  // namespace feed
