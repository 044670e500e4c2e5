// A measured sweep (yagoplan sweep) as text, JSON and CSV: each point's impedance, standing-wave
// ratio and return loss against the file's reference.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/touchstone/touchstone_reader.h"

namespace exports {

struct SweepMinimum {
  double swr = 0;
  double frequencyMhz = 0;
};

// The lowest standing-wave ratio of the sweep; nothing where no point has one.
std::optional<SweepMinimum> minimumSwrOf(const touchstone::MeasuredSweep& sweep);

// A measured figure as files write it: ten significant digits, the same in every locale.
std::string measuredNumberText(double value);

std::string writeSweepJson(const touchstone::MeasuredSweep& sweep);
std::string writeSweepCsv(const touchstone::MeasuredSweep& sweep);
// French text (UTF-8), the file named as the user gave it.
std::string writeSweepText(const touchstone::MeasuredSweep& sweep, std::string_view fileNameUtf8);

}  // namespace exports
