// An analyser's Touchstone file read for a command: the sweep, or a refusal (status 2) naming the
// file and the line.
#pragma once

#include <optional>
#include <string>

#include "cli/arguments.h"
#include "model/touchstone/touchstone_reader.h"

namespace cli {

// Throws CommandError, about `option` when one is given (--measured).
touchstone::MeasuredSweep readMeasuredSweepFile(const std::string& path, std::optional<OptionId> option = std::nullopt);

}  // namespace cli
